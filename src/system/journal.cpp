#include "system/journal.h"

#include <windows.h>

#include <vector>

#include "portable/hex_number.h"
#include "system/files.h"
#include "system/in_place_write.h"
#include "system/system_error.h"
#include "system/write_steps.h"

namespace {

// The text of a settings file is at most 1 MB; a journal holds one and its header.
const std::size_t kMaxJournalSize = (1 << 20) + 64;

// The file's identity in a name: its volume's serial number and its index on the volume.
std::wstring IdentityName(const TFileIdentity& identity) {
  const std::string name = HexNumber(identity.volume, 8) + "-" +
                           HexNumber(static_cast<unsigned long>(identity.index >> 32), 8) +
                           HexNumber(static_cast<unsigned long>(identity.index & 0xFFFFFFFF), 8).substr(2);
  return std::wstring(name.begin(), name.end());
}

// Where the file's journal may be, in the order they are tried: beside the file, then in the user's
// temporary folder, where the name tells whose journal it is.
std::vector<std::wstring> JournalPlaces(const TLockedFile& file) {
  std::vector<std::wstring> places = {file.FileName() + L".journal"};
  wchar_t temporary[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
  if (length > 0 && length <= MAX_PATH) {
    places.push_back(std::wstring(temporary, length) + L"plotwright-" + IdentityName(file.Identity()) + L".journal");
  }
  return places;
}

}  // namespace

std::optional<TJournal> TJournal::Make(const TLockedFile& file, const std::string& text) {
  const std::string bytes = JournalBytes(file.Identity(), text);
  for (const std::wstring& place : JournalPlaces(file)) {
    TFileHandle journal = OpenFile(place, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
    if (!journal) continue;
    if (StepDone(TWriteStep::JournalMade, true) && StepDone(TWriteStep::JournalWritten, WriteAt(journal, 0, bytes)) &&
        StepDone(TWriteStep::JournalFlushed, FlushFileBuffers(journal.Get()) != FALSE))
      return TJournal(place, std::move(journal));
    // A disk with no room for it: one that is not whole would be taken for no journal, but is
    // no use to anyone either.
    journal.Reset();
    DeleteFileW(SystemFileName(place).c_str());
  }
  return std::nullopt;
}

bool TJournal::Finish() {
  if (!StepDone(TWriteStep::JournalEmptied, SetLength(file_, 0) && FlushFileBuffers(file_.Get()))) return false;
  file_.Reset();
  // An empty journal that stays (another program holds it) is no journal, and goes with the next
  // read.
  StepDone(TWriteStep::JournalRemoved, DeleteFileW(SystemFileName(path_).c_str()) != FALSE);
  return true;
}

void PutBackUnfinishedWrite(const TLockedFile& file, const std::string& failure) {
  for (const std::wstring& place : JournalPlaces(file)) {
    const TFileHandle journal = OpenFile(place, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING);
    if (!journal) {
      const DWORD error = GetLastError();
      // A folder in its place is no journal, and keeps the journal out of the file's folder.
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || FolderExists(place)) continue;
      RaiseSystemError(error, failure);
    }
    const std::optional<std::string> bytes = ReadToEnd(journal, kMaxJournalSize);
    if (!bytes) RaiseSystemError(GetLastError(), failure);
    const std::optional<std::string> text = JournalText(*bytes, file.Identity());
    if (!text) {
      // Never of use; one that another program holds stays harmless until a later read.
      DeleteFileW(SystemFileName(place).c_str());
      continue;
    }
    const TFileHandle written =
        OpenFile(file.FileName(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    if (!written || !WriteOver(written, *text)) RaiseSystemError(GetLastError(), failure);
    // Once the file has its text back the journal is done with; one that stayed would put it back
    // again over a later write's.
    if (!DeleteFileW(SystemFileName(place).c_str())) RaiseSystemError(GetLastError(), failure);
  }
}
