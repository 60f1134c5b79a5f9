#pragma once

#include <stdexcept>
#include <string>

// An error that leaves the running handler at once; the application shows its text in the error box.
// The text is in the system's ANSI code page, like every text of the program.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
