#include <windows.h>

#include "app/main_window.h"
#include "convert/command_line.h"
#include "system/ansi.h"
#include "system/files.h"
#include "system/system_error.h"

namespace {

// Starts the converter with its window hidden, in the current folder, and waits for nothing: not
// even for its first message, which a converter that works before its message loop would ask only
// at its end. A start that the system refuses is an error, not a conversion under way.
//
// The command line is UTF-16. Its arguments are the characters of their code-page spellings, which
// the converter reads back byte for byte. So is its own path, but in a program folder that the
// code page cannot spell in any form, only the path's UTF-16 is exact.
void StartConverter(const std::wstring& converter, const TConversionRequest& request) {
  const std::optional<std::string> ansiConverter = AnsiFileName(converter);
  std::wstring commandLine = ConverterCommandLine(ansiConverter ? WideFromAnsi(*ansiConverter) : converter, request);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process;
  Checked(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process),
          "Cannot start \"", Utf8FromWide(converter), "\"");
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}  // namespace

void TfrmMain::btnApplyClick() {
  const std::wstring converter = ConverterPath();
  if (!FileExists(converter)) {
    SetStatus(langStr[leConverterMissing]);
    ShowMessage(langStr[leConverterMissing] + L"\n\r" + langStr[leConverterMissingHint]);
    return;
  }
  SetStatus(L"");
  if (!FileExists(edtTxt.Text())) {
    Refuse(edtTxt, langStr[leSourceMissing]);
    return;
  }
  const std::optional<std::string> source = ConverterFileName(edtTxt, TBuiltInText::SourceNameUnspellable);
  if (!source) return;
  if (edtGam.Text().empty()) {
    Refuse(edtGam, langStr[leOutputMissing]);
    return;
  }
  const std::optional<std::string> output = ConverterFileName(edtGam, TBuiltInText::OutputNameUnspellable);
  if (!output) return;
  const std::optional<std::string> password = ConverterPassword();
  if (!password) return;
  StartConverter(converter,
                 {WideFromAnsi(*source), WideFromAnsi(*output), chbUnicode.Checked(), WideFromAnsi(*password)});
  ShowMessage(langStr[leConverterStarted]);
}

std::optional<std::string> TfrmMain::ConverterFileName(TEdit& box, TBuiltInText unspellable) {
  std::optional<std::string> name = AnsiFileName(box.Text());
  if (!name) Refuse(box, BuiltInMessage(unspellable));
  return name;
}

// The password box's text, or the default password when it is empty; the box itself is left as it is.
std::optional<std::string> TfrmMain::ConverterPassword() {
  const std::wstring typed = edtPass.Text();
  if (typed.empty()) {
    if (!defaultPassword)
      Refuse(edtPass, BuiltInMessage(iniFile && !iniFile->ReadFailure() ? TBuiltInText::SavedPasswordUnspellable
                                                                         : TBuiltInText::SavedPasswordUnread));
    return defaultPassword;
  }
  // The box is masked: the user would never see a near letter put in place of the one typed.
  std::optional<std::string> password = ExactAnsi(typed);
  if (!password) Refuse(edtPass, BuiltInMessage(TBuiltInText::TypedPasswordUnspellable));
  return password;
}

void TfrmMain::Refuse(TEdit& box, const std::wstring& message) {
  ShowMessage(message);
  box.SetFocus();
}
