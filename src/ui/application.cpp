#include "ui/application.h"

#include "portable/error_text.h"
#include "ui/window_class.h"

TApplication Application;

namespace {

const char kClassName[] = "TApplication";

bool IsMinimizeCommand(WORD showCommand) {
  return showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINIMIZED || showCommand == SW_SHOWMINNOACTIVE ||
         showCommand == SW_FORCEMINIMIZE;
}

}  // namespace

// The main form is a tool window, which the taskbar leaves out. This zero-sized window, owner of
// every form, is the program's one taskbar and task-switcher entry: minimising it hides the windows
// it owns and restoring it shows them again.
void TApplication::Initialize() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  RegisterWindowClass(kClassName, WindowProc, nullptr, MAKEINTRESOURCEA(1));
  handle_ = CreateWindowExA(0, kClassName, title_.c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                            nullptr, instance, nullptr);
  SetWindowPos(handle_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  if (handle_) SetWindowTextA(handle_, title_.c_str());
}

void TApplication::Run() {
  const HWND mainForm = MainFormHandle();
  ShowWindow(mainForm, SW_SHOW);
  // Whoever starts the program may ask for it minimised; that is the taskbar entry's state.
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  if ((startup.dwFlags & STARTF_USESHOWWINDOW) && IsMinimizeCommand(startup.wShowWindow))
    ShowWindow(handle_, SW_MINIMIZE);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageA(mainForm, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void TApplication::HandleEvent(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error);
  }
}

void TApplication::ShowException(const std::exception& error) {
  const std::string text = WithFullStop(error.what());
  MessageBoxA(MainFormHandle(), text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS: {
      // Chosen on the taskbar: hand the activation on to the window the user last worked in.
      const HWND popup = GetLastActivePopup(window);
      const HWND target = popup != window ? popup : Application.MainFormHandle();
      if (target && IsWindowVisible(target) && IsWindowEnabled(target)) SetActiveWindow(target);
      return 0;
    }
    case WM_CLOSE:
      if (const HWND mainForm = Application.MainFormHandle()) PostMessageA(mainForm, WM_CLOSE, 0, 0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
