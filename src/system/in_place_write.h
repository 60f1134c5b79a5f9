#pragma once

#include <string>

#include "system/file_io.h"
#include "system/locked_file.h"

// Writes the new text over the file's old one, where it stands, under the file's lock: so the file
// keeps everything that is its own (attributes, access rights, owner, other streams, its identity
// and so every hard link to it). The old text goes to a journal first (journal.h), from which the
// next read puts it back when the write does not finish. The room for a longer text is taken
// first, by extending the file, which fails whole on a full disk before any of the user's bytes
// is touched; then the text is written, the end set where it moves, the file flushed, and the
// journal ended.
//
// Raises Exception "Unable to write to <path>" when the text cannot be written; the file then has
// its old text back, which is checked step by step. Where that fails too, the text goes on: "...:
// its previous text is kept in <journal> and is put back at the next start", or, with no journal,
// "...: it could not be put back as it was".
void WriteInPlace(const TLockedFile& file, const std::string& oldText, const std::string& newText);

// Writes the bytes over the file's from its start, ends the file where they do, and flushes it:
// false when a step failed (GetLastError says why).
bool WriteOver(const TFileHandle& file, const std::string& bytes);
