#pragma once

#include <string>

// What one press of the conversion button asks of the converter.
struct TConversionRequest {
  std::string converter;  // full path of plotc.exe
  std::string source;
  std::string output;
  bool unicode;
  std::string password;
};

// Encloses the argument in double quotes so that the platform's command-line splitting gives it
// back as exactly one argument, whatever spaces, quotes or backslashes it holds.
std::string QuoteArgument(const std::string& argument);

// The converter's command line: converter, source, output, U when Unicode is asked for, then p
// followed by the password.
std::string ConverterCommandLine(const TConversionRequest& request);
