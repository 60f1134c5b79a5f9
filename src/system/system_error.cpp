#include "system/system_error.h"

#include "portable/exception.h"

void RaiseSystemError(DWORD errorNumber, const std::string& what) {
  throw Exception(errorNumber ? what + ": " + SysErrorMessage(errorNumber) : what);
}

std::string SysErrorMessage(unsigned long errorNumber) {
  char text[512];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                errorNumber, 0, text, sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' '))
    --length;
  return std::string(text, length);
}
