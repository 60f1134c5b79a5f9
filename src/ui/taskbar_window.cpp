/*
 * Creates the taskbar window and passes focus and close requests on to the program's other
 * windows.
 */
#include "ui/taskbar_window.h"

#include "ui/application.h"

void TTaskbarWindow::Create(const std::string& title) {
  const int centreX = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int centreY = GetSystemMetrics(SM_CYSCREEN) / 2;
  CreateHandle({"TApplication", title.c_str(), WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                0, centreX, centreY, 0, 0, nullptr, 0},
               nullptr, MAKEINTRESOURCEA(1));
  // Without SWP_NOACTIVATE the window would take the activation as it appears.
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

LRESULT TTaskbarWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS: {
      // Chosen on the taskbar: hand the activation on to the window the user last worked in.
      const HWND popup = GetLastActivePopup(Handle());
      // GetLastActivePopup gives back the window itself when no popup it owns was active last; the
      // main form then stands in.
      const HWND target = popup != Handle() ? popup : application_.MainFormHandle();
      if (target && IsWindowVisible(target) && IsWindowEnabled(target)) SetActiveWindow(target);
      return 0;
    }
    case WM_CLOSE:
      // Returning 0 keeps the default procedure from destroying this window; the main form handles
      // the close instead.
      if (const HWND mainForm = application_.MainFormHandle()) PostMessageA(mainForm, WM_CLOSE, 0, 0);
      return 0;
  }
  return DefaultMessage(message, wParam, lParam);
}
