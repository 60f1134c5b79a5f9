#include "ui/application.h"

#include "system/ansi.h"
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
  STARTUPINFOW startup;
  GetStartupInfoW(&startup);
  const bool minimized = (startup.dwFlags & STARTF_USESHOWWINDOW) && IsMinimizeCommand(startup.wShowWindow);
  ShowWindow(mainForm, minimized ? SW_SHOWMINNOACTIVE : SW_SHOW);
  // Messages are taken in UTF-16, as the program's windows are: a letter typed reaches its edit box
  // as typed, even when the code page lacks it.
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
// The exception's text is UTF-8.
void TApplication::ShowException(const std::string& text) const {
  MessageBoxW(BoxOwner(MainFormHandle()), WideFromUtf8Text(text).c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}
