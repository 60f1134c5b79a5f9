#pragma once

#include <string>
#include <vector>

// Splits a command line into arguments by the rules that Windows programs apply to theirs
// (CommandLineToArgvW and the C run-time): the program name runs to the next quote or blank,
// without escapes; in the other arguments 2n backslashes before a quote give n and the quote
// opens or closes a quoted part, 2n+1 give n and a literal quote, other backslashes are literal.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);
