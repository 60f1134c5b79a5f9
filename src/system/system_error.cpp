/*
 * Turns Windows error numbers into UTF-8 text and throws it after what was attempted.
 */
#include "system/system_error.h"

#include "portable/exception.h"
#include "system/ansi.h"

void RaiseSystemError(DWORD errorNumber, const std::string& what) {
  throw Exception(errorNumber ? what + ": " + SysErrorMessage(errorNumber) : what);
}

std::string SysErrorMessage(unsigned long errorNumber) {
  wchar_t text[512];
  // With no arguments passed, inserts such as %1 must stay unexpanded; on failure length is 0 and
  // the text empty.
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                errorNumber, 0, text, sizeof text / sizeof *text, nullptr);
  while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' '))
    --length;
  return Utf8FromWide(std::wstring(text, length));
}
