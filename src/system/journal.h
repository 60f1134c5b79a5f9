#pragma once

#include <optional>
#include <string>

#include "system/file_io.h"
#include "system/locked_file.h"

// The journal of a write of the file in place (portable/journal_text.h says what it holds): beside
// the file, as config.ini.journal, or in the user's temporary folder, named by the file's identity,
// where the folder takes no new file or its disk has no room for one. Made, used and removed only
// under the file's lock.
class TJournal {
 public:
  // The journal of the file's text, written and flushed to the disk, to be made before the write
  // touches the file; nothing when none can be made anywhere.
  static std::optional<TJournal> Make(const TLockedFile& file, const std::string& text);

  // Ends the journal once the write is done, by emptying it through its own handle, which no other
  // program can refuse, before it is removed. False when it could not be emptied: it would then
  // give the file the old text back at the next read.
  bool Finish();

  const std::wstring& Path() const { return path_; }

 private:
  TJournal(std::wstring path, TFileHandle file) : path_(std::move(path)), file_(std::move(file)) {}

  std::wstring path_;
  TFileHandle file_;
};

// Puts right what a write that did not finish left: a journal that is whole and is the file's
// gives the file its text back, in place, and is removed; one that is not whole (the write ended
// while it was being written, before the file was touched) or is another file's is removed.
// Raises Exception "<failure>: <the system's reason>" when the text cannot be put back.
void PutBackUnfinishedWrite(const TLockedFile& file, const std::string& failure);
