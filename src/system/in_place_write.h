#pragma once

#include <string>

// Writes the bytes over the file's own, where it stands: for a file that cannot be replaced by a
// new one (its folder refuses new files, or the replace failed with the file still in its place).
// The file keeps everything that is its own: attributes, access rights, other streams, hard
// links. It is never cut: the room for a longer text is taken first, by extending the file, which
// fails whole on a full disk before any of the user's bytes is touched; only then are the bytes
// written, flushed to the disk, and the end set. Raises Exception, "Unable to write to <path>",
// when it cannot be written; the file is then as it was.
void WriteInPlace(const std::wstring& fileName, const std::string& bytes);
