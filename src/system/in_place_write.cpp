#include "system/in_place_write.h"

#include <windows.h>

#include "system/ansi.h"
#include "system/journal.h"
#include "system/write_steps.h"

void WriteInPlace(const TLockedFile& file, const std::string& oldText, const std::string& newText) {
  std::optional<TJournal> journal = TJournal::Make(file, oldText);
  const TFileHandle& handle = file.Handle();
  const bool room =
      newText.size() <= oldText.size() || StepDone(TWriteStep::Extended, SetLength(handle, newText.size()));
  if (room && WriteOver(handle, newText) && (!journal || journal->Finish())) return;
  // The old text goes back over its own room, which a full disk cannot refuse. Once it is back, a
  // journal that stays holds what the file does.
  if (WriteOver(handle, oldText)) {
    if (journal) journal->Finish();
    RaiseUnableToWrite(file.FileName());
  }
  if (journal)
    RaiseUnableToWrite(file.FileName(), "its previous text is kept in " + Utf8FromWide(journal->Path()) +
                                            " and is put back at the next start");
  RaiseUnableToWrite(file.FileName(), "it could not be put back as it was");
}

bool WriteOver(const TFileHandle& file, const std::string& bytes) {
  // The end is set only where it moves: Wine takes a length set again as room asked for anew, which
  // a full disk refuses.
  LARGE_INTEGER size = {};
  return StepDone(TWriteStep::Written, WriteAt(file, 0, bytes)) && GetFileSizeEx(file.Get(), &size) &&
         (static_cast<ULONGLONG>(size.QuadPart) == bytes.size() ||
          StepDone(TWriteStep::EndSet, SetLength(file, bytes.size()))) &&
         StepDone(TWriteStep::Flushed, FlushFileBuffers(file.Get()) != FALSE);
}
