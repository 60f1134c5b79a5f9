#pragma once

#include <string>

// Writes the bytes as the whole of the file, which holds the user's own lines and password.
// They go to a new file beside it first (config.ini.new, else .new1, .new2...), flushed to the
// disk and given the file's attributes, which then takes its place in one step (ReplaceFileW,
// keeping the file's access rights and other streams, with a backup name, config.ini.old, from
// which the old file can be put back). Where the file cannot be replaced but is still there, it
// is written in place; a replace that failed half-way is decided by what it left on the disk,
// outcome by outcome, as docs/system.md tables them. The file is never cut, and is always whole
// under its own name or, where nothing could be put back, under a name the user is told. A write
// that replaced the file removes the new files that interrupted writes left beside it.
//
// Raises Exception "Unable to write to <path>" when the file could not be written (it is then as
// it was), followed by ": the file is kept whole as <path>" when it is whole under that name only.
void WriteFileWhole(const std::wstring& fileName, const std::string& bytes);

// Whether a writer's new file is beside the file: one may be about to take its place.
bool NewFileBesideExists(const std::wstring& fileName);
