/*
 * Raises an Exception from an error number; zero leaves the given text without a system reason.
 */
#include "ui/system_error.h"

#include "portable/exception.h"
#include "ui/files.h"

void RaiseSystemError(DWORD errorNumber, const std::string& what) {
  throw Exception(errorNumber ? what + ": " + SysErrorMessage(errorNumber) : what);
}
