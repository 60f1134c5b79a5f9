#pragma once

#include <optional>
#include <string>

#include "portable/ini_text.h"

// The settings file: a Windows INI file, saved by the program or by the user's editor in the
// system's code page, in UTF-8 with or without a byte-order mark, or in UTF-16 with a mark. A
// value means the characters the user wrote, whichever of these the file is in.
//
// The file is the user's: it holds their own lines and their password. Any number of copies of the
// program read and write it at once, each under the lock of the others (locked_file.h), and each
// read first puts right what a write that did not finish left (journal.h, earlier_writes.h). A
// read sees the file's old text or its new one, whole; a write leaves it whole, with every value
// written or as it was; a file that is there but cannot be read is never taken for an empty one,
// nor written over.
class TIniFile {
 public:
  // Reads the file, once: the values are those it held then. A file that is there but cannot be
  // read is remembered as such (ReadFailure).
  explicit TIniFile(std::wstring fileName);

  const std::wstring& FileName() const { return fileName_; }

  // Why the file could not be read when the object was made, e.g. "Unable to read C:\p\config.ini:
  // The process cannot access the file because it is being used by another process"; nothing when
  // it was read or is missing. Its values are then unknown, and none is to be asked for.
  const std::optional<std::string>& ReadFailure() const { return readFailure_; }

  // The value of the key spelled in the code page: a code-page file's bytes as they stand, and
  // the others' characters exactly, never a near letter. defaultValue when the file, the section
  // or the key is missing; a key present with an empty value gives the empty string; nothing when
  // the code page cannot spell the value, or cannot read a code-page file's bytes of it as text
  // (they were saved in another code page). At most 2047 bytes are read, never half a letter.
  std::optional<std::string> ReadString(const std::string& section, const std::string& key,
                                        const std::string& defaultValue) const;

  // The value's characters: a code-page file's bytes as the system reads them, the others' as they
  // stand. defaultValue when the file, the section or the key is missing; at most 2047 characters.
  std::wstring ReadText(const std::string& section, const std::string& key, const std::wstring& defaultValue) const;

  // Writes the value into the file at once, keeping its encoding, its mark and every other line,
  // as the file holds them now (an editor may have saved it since); writes nothing when the file
  // holds these bytes already. Raises Exception, "Unable to write to <path>", when the file cannot
  // be read or written, or is saved in the code page and the code page cannot spell the value,
  // followed by the system's reason when it is in use past the wait of a second; the file is then
  // as it was, or the text says where its old text is kept until the next read puts it back.
  void WriteString(const std::string& section, const std::string& key, const std::wstring& value);

 private:
  std::wstring fileName_;
  TIniText text_;  // as read, or as last written
  std::optional<std::string> readFailure_;
};
