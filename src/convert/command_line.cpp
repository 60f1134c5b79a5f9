#include "convert/command_line.h"

namespace {

std::wstring QuoteArgument(const std::wstring& argument) {
  std::wstring quoted(1, L'"');
  std::wstring::size_type backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are literal except before a quote, where each one must be escaped, and the quote too.
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    quoted += c;
    backslashes = 0;
  }
  // Before the closing quote they must be escaped as well.
  quoted.append(2 * backslashes, L'\\');
  return quoted + L'"';
}

}  // namespace

std::wstring ConverterCommandLine(const std::wstring& converter, const TConversionRequest& request) {
  std::wstring commandLine =
      QuoteArgument(converter) + L' ' + QuoteArgument(request.source) + L' ' + QuoteArgument(request.output);
  if (request.unicode) commandLine += L" U";
  return commandLine + L' ' + QuoteArgument(L'p' + request.password);
}
