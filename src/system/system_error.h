#pragma once

#include <windows.h>

#include <string>

// The system's description of a Windows error number, in UTF-8, without its trailing line end.
std::string SysErrorMessage(unsigned long errorNumber);

// Raises Exception with what was attempted and the system's reason, e.g. "Cannot create the
// window TfrmMain: Class does not exist.", from the error number that the failing call left.
[[noreturn]] void RaiseSystemError(DWORD errorNumber, const std::string& what);

// The result of a system call that gives zero or null when it fails; on failure, raises Exception
// with what was attempted, given in parts, and the reason. The error number is read first, before
// the text is built: building it allocates memory, which may change the number.
//   Checked(CreateWindowExW(...), "Cannot create the window ", Utf8FromWide(className))
template <class TResult, class... TWhat>
TResult Checked(TResult result, const TWhat&... what) {
  if (result) return result;
  const DWORD errorNumber = GetLastError();
  RaiseSystemError(errorNumber, (std::string() + ... + what));
}
