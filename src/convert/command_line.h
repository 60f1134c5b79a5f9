#pragma once

#include <string>

// What one press of the conversion button asks of the converter, besides the converter's own path.
// The texts are UTF-16, each the characters of its exact spelling in the code page (or of its
// short form), which is what a converter that reads its command line in the code page gets back.
struct TConversionRequest {
  std::wstring source;
  std::wstring output;
  bool unicode;
  std::wstring password;
};

// The converter's command line: its path, the source, the output, U when Unicode is asked for, then
// p followed by the password, separated by spaces. Each but U is enclosed in double quotes so that
// the platform's command-line splitting gives it back as exactly one argument, whatever spaces,
// quotes or backslashes it holds. The line is quoted in UTF-16, never in the code page's bytes: in a
// double-byte code page many letters end in the backslash's byte (表 is 95 5C in code page 932),
// which a quoting of the bytes would take for a backslash.
std::wstring ConverterCommandLine(const std::wstring& converter, const TConversionRequest& request);
