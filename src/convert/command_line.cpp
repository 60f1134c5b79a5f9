#include "convert/command_line.h"

std::string QuoteArgument(const std::string& argument) {
  std::string quoted = "\"";
  std::string::size_type backslashes = 0;
  for (const char c : argument) {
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
  return quoted + '"';
}

std::string ConverterCommandLine(const TConversionRequest& request) {
  std::string commandLine = QuoteArgument(request.converter) + ' ' + QuoteArgument(request.source) + ' ' +
                            QuoteArgument(request.output);
  if (request.unicode) commandLine += " U";
  return commandLine + ' ' + QuoteArgument('p' + request.password);
}
