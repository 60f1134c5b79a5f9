#pragma once

#include <string>

// What earlier versions of the program left beside config.ini: they wrote a new file beside it
// (config.ini.new, .new1...) and moved it into its place, keeping the old one under a backup name
// (config.ini.old, .old1...), and a crash, or a failure that a box told, could leave the user's
// text under one of these names with no config.ini.

// Called where the file is missing: gives its name to the newest of the new files beside it, else
// to the newest of the old ones, by a move that never takes the place of a file (another copy may
// have made one meanwhile). Raises Exception
// "<failure>: <the system's reason>" when one is there and cannot be moved, and the file is still
// missing: a file made in its place would be taken for the user's.
void GiveNameToEarlierWrite(const std::wstring& fileName, const std::string& failure);

// Removes the new files beside the file, which is whole: copies of the password that nothing else
// names. The old files stay: a box of those versions may have told the user of one.
void RemoveEarlierNewFiles(const std::wstring& fileName);
