/*
 * Splits a command line in two stages: the program name, where backslashes are ordinary
 * characters, then the arguments, where they can escape quotes. One index moves through the text
 * for both.
 */
#include "argv_split.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> arguments;
  std::string::size_type i = 0;
  const std::string::size_type end = commandLine.size();

  std::string program;
  if (i < end && commandLine[i] == '"') {
    const std::string::size_type close = commandLine.find('"', i + 1);
    // An unclosed quote takes the rest of the line as the program name.
    program = commandLine.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
    i = close == std::string::npos ? end : close + 1;
  } else {
    while (i < end && !IsBlank(commandLine[i])) program += commandLine[i++];
  }
  arguments.push_back(program);

  while (true) {
    while (i < end && IsBlank(commandLine[i])) ++i;
    if (i >= end) break;
    std::string argument;
    bool quoted = false;
    while (i < end && (quoted || !IsBlank(commandLine[i]))) {
      if (commandLine[i] == '\\') {
        std::string::size_type backslashes = 0;
        while (i < end && commandLine[i] == '\\') ++backslashes, ++i;
        if (i < end && commandLine[i] == '"') {
          // Three backslashes before a quote give one backslash and a literal quote; two give one
          // backslash and leave the quote for the next pass.
          argument.append(backslashes / 2, '\\');
          if (backslashes % 2 == 1) argument += commandLine[i++];
        } else {
          argument.append(backslashes, '\\');
        }
      } else if (commandLine[i] == '"') {
        ++i;
        // Two quotes inside a quoted part give one literal quote.
        if (quoted && i < end && commandLine[i] == '"') argument += commandLine[i++];
        else quoted = !quoted;
      } else {
        argument += commandLine[i++];
      }
    }
    // Added even when empty, so a pair of quotes alone gives an empty argument.
    arguments.push_back(argument);
  }
  return arguments;
}
