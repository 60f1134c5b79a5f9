#pragma once

#include <string>

// The folder part of a path: everything up to and including its last backslash or colon,
// or the empty string when it has neither.
std::string ExtractFilePath(const std::string& path);
