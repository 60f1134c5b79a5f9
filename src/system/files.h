#pragma once

#include <optional>
#include <string>

// Files are named in UTF-16, so that a name the ANSI code page cannot spell still names its own
// file: the program's folder may be one, and so may whatever the user chose or typed.

// True when the system finds a file, not a folder, by this name. An empty name, or one with a
// wildcard of the search (which could match some other file, see HasWildcard), never exists.
bool FileExists(const std::wstring& path);

// True when the system finds a folder by this name.
bool FolderExists(const std::wstring& path);

// The name by which the system's file calls reach what the path names, however long: the path as
// it is while its full form is shorter than MAX_PATH; past that, the full form with the \\?\ prefix
// (LongPathForm), which every Windows takes at any length, where it refuses a longer path without
// it unless long paths are switched on for the system and for the program. For the calls only:
// boxes, messages and the converter are given the path in the user's own form.
std::wstring SystemFileName(const std::wstring& path);

// The full path that a path names, a relative one taken against the current folder, however long;
// one that the system cannot make full (an empty one) as it is.
std::wstring FullPathName(const std::wstring& path);

// The full path of the running executable.
std::wstring ModuleFileName();

// The name by which a program that reads its command line in the ANSI code page reaches the file
// at this path: its exact ANSI spelling; else its short (8.3) form where that is spelled exactly;
// for a file yet to be made, the short form of its folder followed by its own exactly spelled
// name. Nothing when none of these exists: a volume may keep no short names.
std::optional<std::string> AnsiFileName(const std::wstring& path);
