#include "ui/application.h"

#include "ui/common_controls.h"

namespace {

bool IsMinimizeCommand(WORD showCommand) {
  return showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINIMIZED || showCommand == SW_SHOWMINNOACTIVE ||
         showCommand == SW_FORCEMINIMIZE;
}

}  // namespace

TApplication::TApplication() {
  SetErrorBox([this](const std::string& text) { ShowException(text); });
}

TApplication::~TApplication() { SetErrorBox(nullptr); }

void TApplication::Initialize() {
  InitializeCommonControls();
  taskbar_.Create(title_);
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  if (Handle()) SetWindowTextA(Handle(), title_.c_str());
}

void TApplication::Run() {
  const HWND mainForm = MainFormHandle();
  ShowWindow(mainForm, SW_SHOW);
  // Whoever starts the program may ask for it minimised; that is the taskbar entry's state.
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  if ((startup.dwFlags & STARTF_USESHOWWINDOW) && IsMinimizeCommand(startup.wShowWindow))
    ShowWindow(Handle(), SW_MINIMIZE);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageA(mainForm, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void TApplication::FormDestroyed(const TForm& form) const {
  if (!forms_.empty() && &form == forms_.front().get()) PostQuitMessage(0);
}

// The system's error box: the error icon, one OK button, modal on the main form.
void TApplication::ShowException(const std::string& text) const {
  MessageBoxA(MainFormHandle(), text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}
