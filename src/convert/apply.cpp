#include <windows.h>

#include "app/main_window.h"
#include "convert/command_line.h"
#include "portable/exception.h"
#include "ui/files.h"

namespace {

// Starts the converter without waiting for it, its window hidden. A start that the system refuses
// is an error, not a conversion under way.
void StartConverter(const std::string& converter, const std::string& commandLine) {
  const UINT result = WinExec(commandLine.c_str(), SW_HIDE);
  if (result > 31) return;
  // Results up to 31 are Windows error numbers, except 0, which means the system ran out of memory.
  const DWORD errorNumber = result == 0 ? ERROR_NOT_ENOUGH_MEMORY : result;
  throw Exception("Cannot start \"" + converter + "\": " + SysErrorMessage(errorNumber));
}

}  // namespace

void TfrmMain::btnApplyClick() {
  const std::string converter = ConverterPath();
  if (!FileExists(converter)) {
    SetStatus(langStr[leConverterMissing]);
    ShowMessage(langStr[leConverterMissing] + "\n\r" + langStr[leConverterMissingHint]);
    return;
  }
  SetStatus("");
  const std::string source = edtTxt.Text();
  if (!FileExists(source)) {
    ShowMessage(langStr[leSourceMissing]);
    edtTxt.SetFocus();
    return;
  }
  const std::string output = edtGam.Text();
  if (output.empty()) {
    ShowMessage(langStr[leOutputMissing]);
    edtGam.SetFocus();
    return;
  }
  const std::string typedPassword = edtPass.Text();
  const std::string password = typedPassword.empty() ? defaultPassword : typedPassword;
  StartConverter(converter, ConverterCommandLine({converter, source, output, chbUnicode.Checked(), password}));
  ShowMessage(langStr[leConverterStarted]);
}
