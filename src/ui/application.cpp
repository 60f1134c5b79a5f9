#include "ui/application.h"

#include "ui/common_controls.h"
#include "ui/message_box.h"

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

void TApplication::Initialize() { InitializeCommonControls(); }

void TApplication::Run() {
  const HWND mainForm = MainFormHandle();
  // Whoever starts the program may ask for it minimised: the window, its own taskbar entry, is
  // then never shown on the screen, nor made active, until the user restores the entry.
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  const bool minimized = (startup.dwFlags & STARTF_USESHOWWINDOW) && IsMinimizeCommand(startup.wShowWindow);
  ShowWindow(mainForm, minimized ? SW_SHOWMINNOACTIVE : SW_SHOW);
  // Messages are taken in UTF-16, so that a letter typed into an edit box reaches it as typed
  // even when the code page lacks it (the edit boxes are UTF-16 windows); the system turns them
  // into the code page for the program's other windows.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(mainForm, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void TApplication::FormDestroyed(const TForm& form) const {
  if (!forms_.empty() && &form == forms_.front().get()) PostQuitMessage(0);
}

// The system's error box: the error icon, one OK button, modal on the main form once it is shown.
void TApplication::ShowException(const std::string& text) const {
  MessageBoxA(BoxOwner(MainFormHandle()), text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}
