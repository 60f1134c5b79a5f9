#pragma once

#include <string>

// What one press of the conversion button asks of the converter, besides the converter's own path.
struct TConversionRequest {
  std::string source;
  std::string output;
  bool unicode;
  std::string password;
};

// Encloses the argument in double quotes so that the platform's command-line splitting gives it
// back as exactly one argument, whatever spaces, quotes or backslashes it holds.
std::string QuoteArgument(const std::string& argument);
std::wstring QuoteArgument(const std::wstring& argument);

// What follows the converter's path on its command line: a space, then source, output, U when
// Unicode is asked for, then p followed by the password.
std::string ConverterArguments(const TConversionRequest& request);
