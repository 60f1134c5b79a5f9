#pragma once

#include <optional>
#include <string>

// The game file proposed for a chosen source: the source path with its last three characters
// overwritten by "gam", whatever they are (no dot is looked for). A path of five characters or
// fewer proposes nothing, and the output box keeps its text. (Characters are counted, not bytes of
// the ANSI text: in the single-byte code pages that the program's users have the two agree, and in
// a double-byte one no letter is cut in two.)
std::optional<std::wstring> ProposedOutputName(const std::wstring& source);
