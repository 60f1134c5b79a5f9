#pragma once

#include <string>
#include <vector>

// Splits a UTF-16 command line into arguments by the rules of CommandLineToArgvW, the shell's own,
// which the program reads its command line by without loading the shell at start-up: the program name
// runs to the next quote or blank, without escapes; in the other arguments 2n backslashes before a
// quote give n and the quote opens or closes a quoted part, 2n+1 give n and a literal quote, other
// backslashes are literal. Of three quotes in a row, the third gives a literal one.
std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine);
