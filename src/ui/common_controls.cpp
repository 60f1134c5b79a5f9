#include "ui/common_controls.h"

#include "system/library.h"
#include "system/system_error.h"

namespace {

// By its bare name: the manifest's side-by-side assembly resolves it to version 6 before any
// folder is searched, and, where that fails, the confined search looks in the system folder only.
// A full path would bypass the assembly and give the old version.
HMODULE CommonControlsLibrary() {
  static const HMODULE library = Checked(LoadLibraryW(L"comctl32.dll"), "Cannot load comctl32.dll");
  return library;
}

}  // namespace

void InitializeCommonControls() {
  INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_STANDARD_CLASSES};
  LATE_BOUND(CommonControlsLibrary, InitCommonControlsEx)(&classes);
  // Wine's theming library, which the controls bring, loads this one when it first draws, by a
  // search of its own that ignores the confined one and looks beside the program (Windows' own
  // delayed loads keep to the confined search). Loaded from the system folder now, it is found
  // loaded then.
  LoadSystemLibrary(L"msimg32.dll");
}

HIMAGELIST ImageListCreate(int width, int height, UINT flags, int initial, int grow) {
  return LATE_BOUND(CommonControlsLibrary, ImageList_Create)(width, height, flags, initial, grow);
}

int ImageListAddMasked(HIMAGELIST list, HBITMAP picture, COLORREF mask) {
  return LATE_BOUND(CommonControlsLibrary, ImageList_AddMasked)(list, picture, mask);
}

void ImageListDraw(HIMAGELIST list, int index, HDC dc, int left, int top, UINT style) {
  LATE_BOUND(CommonControlsLibrary, ImageList_Draw)(list, index, dc, left, top, style);
}

void ImageListDestroy(HIMAGELIST list) { LATE_BOUND(CommonControlsLibrary, ImageList_Destroy)(list); }

void SetSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
  Checked(LATE_BOUND(CommonControlsLibrary, SetWindowSubclass)(window, procedure, id, data),
          "Cannot subclass the control");
}

LRESULT DefaultSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return LATE_BOUND(CommonControlsLibrary, DefSubclassProc)(window, message, wParam, lParam);
}

void RemoveSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id) {
  LATE_BOUND(CommonControlsLibrary, RemoveWindowSubclass)(window, procedure, id);
}
