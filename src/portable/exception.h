#pragma once

#include <exception>
#include <string>
#include <utility>

// An error that leaves the running handler at once; the application shows its text in the error box.
// The text is UTF-8, whatever letters a path in it holds; the error box shows it in UTF-16.
//
// It holds its text itself rather than deriving from the standard library's runtime_error, whose
// text is kept in a string type of the library's own: that one alone would bring a tenth of the exe.
class Exception : public std::exception {
 public:
  explicit Exception(std::string text) : text_(std::move(text)) {}
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};
