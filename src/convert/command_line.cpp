#include "convert/command_line.h"

namespace {

// Backslashes and quotes are ASCII: one rule serves bytes and UTF-16 alike.
template <class TChar>
std::basic_string<TChar> Quoted(const std::basic_string<TChar>& argument) {
  std::basic_string<TChar> quoted(1, '"');
  typename std::basic_string<TChar>::size_type backslashes = 0;
  for (const TChar c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are literal except before a quote, where each one must be escaped, and the quote too.
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    quoted += c;
    backslashes = 0;
  }
  // Before the closing quote they must be escaped as well.
  quoted.append(2 * backslashes, '\\');
  return quoted + TChar('"');
}

}  // namespace

std::string QuoteArgument(const std::string& argument) { return Quoted(argument); }
std::wstring QuoteArgument(const std::wstring& argument) { return Quoted(argument); }

std::string ConverterArguments(const TConversionRequest& request) {
  std::string arguments = ' ' + QuoteArgument(request.source) + ' ' + QuoteArgument(request.output);
  if (request.unicode) arguments += " U";
  return arguments + ' ' + QuoteArgument('p' + request.password);
}
