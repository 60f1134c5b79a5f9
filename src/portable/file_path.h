#pragma once

#include <string>
#include <string_view>

// The folder part of a path: everything up to and including its last backslash or colon,
// or the empty string when it has neither.
std::wstring ExtractFilePath(const std::wstring& path);

// Whether the system's file search would take the name as a pattern and so could match some other
// file: it holds one of the search's wildcards, * and ? or their DOS-compatible forms < > and ",
// none of which a file name may hold. The ? of a leading \\?\ prefix (also as \\?\UNC\), which
// lifts the path-length limit, is part of a plain path.
bool HasWildcard(std::wstring_view path);
