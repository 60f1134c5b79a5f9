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

// The form of a full path that the system's file calls take at any length, past MAX_PATH: a drive
// path C:\games\story.txt as \\?\C:\games\story.txt, a share's \\server\share\story.txt as
// \\?\UNC\server\share\story.txt. The prefix makes the system take every character as it stands,
// so only a path that is full and normal, as GetFullPathNameW makes it (no "." or ".." segment, no
// forward slash, no empty segment), takes it: any other path, one with the prefix included, is
// given back as it is, and names what it named.
std::wstring LongPathForm(const std::wstring& fullPath);

// The path as the user writes it, without the prefix that LongPathForm gives.
std::wstring WithoutLongPathPrefix(const std::wstring& path);
