#include "portable/argument_split.h"

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine) {
  std::vector<std::wstring> arguments;
  std::wstring::size_type i = 0;
  const std::wstring::size_type end = commandLine.size();

  std::wstring program;
  if (i < end && commandLine[i] == L'"') {
    const std::wstring::size_type close = commandLine.find(L'"', i + 1);
    program = commandLine.substr(i + 1, close == std::wstring::npos ? std::wstring::npos : close - i - 1);
    i = close == std::wstring::npos ? end : close + 1;
  } else {
    while (i < end && !IsBlank(commandLine[i])) program += commandLine[i++];
  }
  arguments.push_back(program);

  while (true) {
    while (i < end && IsBlank(commandLine[i])) ++i;
    if (i >= end) break;
    std::wstring argument;
    int quotes = 0;  // 1 inside a quoted part
    while (i < end && (quotes != 0 || !IsBlank(commandLine[i]))) {
      if (commandLine[i] == L'\\') {
        std::wstring::size_type backslashes = 0;
        while (i < end && commandLine[i] == L'\\') ++backslashes, ++i;
        if (i < end && commandLine[i] == L'"') {
          argument.append(backslashes / 2, L'\\');
          if (backslashes % 2 == 1) argument += commandLine[i++];
        } else {
          argument.append(backslashes, L'\\');
        }
      } else if (commandLine[i] == L'"') {
        // A run of quotes opens and closes quoted parts in turn, except that each third quote from
        // the one that opened a part is a literal quote, after which the argument is outside one.
        while (i < end && commandLine[i] == L'"') {
          ++i;
          if (++quotes == 3) {
            argument += L'"';
            quotes = 0;
          }
        }
        if (quotes == 2) quotes = 0;
      } else {
        argument += commandLine[i++];
      }
    }
    arguments.push_back(argument);
  }
  return arguments;
}
