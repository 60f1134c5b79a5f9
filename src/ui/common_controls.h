#pragma once

#include <windows.h>
#include <commctrl.h>

// The common controls library: version 6, which the manifest asks for, gives the standard
// controls the system's current look and the push button its custom drawing. It is not imported,
// so that nothing of it, nor what it loads for itself, is loaded before the entry has confined
// the DLL search to the system folder: it is loaded here, its functions looked up by name.

// Loads the library and registers its versions of the standard controls; before any control is
// made. Raises Exception when it cannot be loaded.
void InitializeCommonControls();

// The library's functions that the layer uses, once it is loaded.
HIMAGELIST ImageListCreate(int width, int height, UINT flags, int initial, int grow);
int ImageListAddMasked(HIMAGELIST list, HBITMAP picture, COLORREF mask);
void ImageListDraw(HIMAGELIST list, int index, HDC dc, int left, int top, UINT style);
void ImageListDestroy(HIMAGELIST list);
void SetSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data);
LRESULT DefaultSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void RemoveSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id);
