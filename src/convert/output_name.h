#pragma once

#include <optional>
#include <string>

// The game file proposed for a chosen source: the source path with its last three characters
// overwritten by "gam", whatever they are (no dot is looked for). A path of five characters or
// fewer proposes nothing, and the output box keeps its text. (In the single-byte code pages that
// the program's users have, a character of the box is one byte of its ANSI text.)
std::optional<std::wstring> ProposedOutputName(const std::wstring& source);
