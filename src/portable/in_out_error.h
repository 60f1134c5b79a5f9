#pragma once

#include <string>

#include "portable/exception.h"

// The run-time library's text for an input or output failure, chosen by the system's error number.
std::string InOutErrorMessage(unsigned long errorNumber);

// An input or output failure of a file.
class EInOutError : public Exception {
 public:
  explicit EInOutError(unsigned long errorNumber) : Exception(InOutErrorMessage(errorNumber)) {}
};
