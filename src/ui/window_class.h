#pragma once

#include <windows.h>

// Registers a window class of the program, with the icon resource of that name, when one is given,
// in the system's large and small sizes. Registering a name again is refused by the system and
// changes nothing, so each user may simply register before it creates a window.
void RegisterWindowClass(const char* name, WNDPROC windowProc, HBRUSH background = nullptr,
                         const char* iconName = nullptr);

// The window procedure of a class whose windows each belong to an object of T, passed as the
// creation parameter: every message goes to T::HandleMessage(window, message, wParam, lParam).
template <class T>
LRESULT CALLBACK ObjectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* object = reinterpret_cast<T*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return object ? object->HandleMessage(window, message, wParam, lParam)
                : DefWindowProcA(window, message, wParam, lParam);
}
