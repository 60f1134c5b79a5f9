#pragma once

#include <optional>
#include <string>

// The game file proposed for a chosen source: the source path with its last three bytes
// overwritten by "gam", whatever they are (no dot is looked for). A path of five bytes or fewer
// proposes nothing, and the output box keeps its text.
std::optional<std::string> ProposedOutputName(const std::string& source);
