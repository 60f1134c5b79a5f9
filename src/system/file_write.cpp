#include "system/file_write.h"

#include <windows.h>

#include <optional>
#include <string_view>

#include "portable/file_path.h"
#include "system/file_io.h"
#include "system/file_moves.h"
#include "system/in_place_write.h"

namespace {

// What the new file takes of the old one's attributes. Windows' replace gives it these itself;
// Wine's keeps them only when the new file already has them. A read-only file is never written.
const DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// A scanner or a sync tool that opens a file just written lets go of it within moments: a move
// that its handle refuses is made again meanwhile, for up to a second.
const DWORD kHeldRetryMs = 1000;
const DWORD kRetryStepMs = 50;

template <class TCall>
bool Retried(const TCall& call) {
  for (DWORD waited = 0;; waited += kRetryStepMs) {
    if (call()) return true;
    if (GetLastError() != ERROR_SHARING_VIOLATION || waited >= kHeldRetryMs) return false;
    Sleep(kRetryStepMs);
  }
}

// Moves the file to a name that no file has, never over one.
bool Move(const std::wstring& from, const std::wstring& to) {
  return Retried([&] { return FileMoves().moveFile(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE; });
}

// The name, then the name followed by 1, 2...: the attempt's one.
std::wstring Numbered(const std::wstring& name, unsigned attempt) {
  std::wstring number;
  for (; attempt > 0; attempt /= 10) number.insert(number.begin(), static_cast<wchar_t>(L'0' + attempt % 10));
  return name + number;
}

bool IsNumbered(std::wstring_view name, std::wstring_view base) {
  if (name.substr(0, base.size()) != base) return false;
  for (const wchar_t c : name.substr(base.size()))
    if (c < L'0' || c > L'9') return false;
  return true;
}

// The new files beside the file, as the names in its folder are found.
template <class TFound>
void ForEachNewFileBeside(const std::wstring& fileName, const TFound& found) {
  const std::wstring folder = ExtractFilePath(fileName);
  const std::wstring base = fileName.substr(folder.size()) + L".new";
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW((fileName + L".new*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    // The search also matches short names: the long one decides.
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsNumbered(entry.cFileName, base))
      found(folder + entry.cFileName);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
}

// Removes what writes interrupted by a crash or a power cut left beside the file: copies of the
// user's password that nothing else names. Only once the file has been replaced by a text made
// from its own, so that none of them can be the only copy of the user's lines. A file that
// another program holds stays until a later write.
void RemoveLeftovers(const std::wstring& fileName) {
  ForEachNewFileBeside(fileName, [](const std::wstring& leftover) { DeleteFileW(leftover.c_str()); });
}

// A new file beside the file, holding the bytes, flushed to the disk, with the attributes given;
// under a name that no other file has, so that nothing else is ever written over and two programs
// writing at once each write their own. Nothing when it cannot be made whole; none is then left.
std::optional<std::wstring> WriteNewFileBeside(const std::wstring& fileName, const std::string& bytes,
                                               DWORD attributes) {
  for (unsigned attempt = 0;; ++attempt) {
    std::wstring name = Numbered(fileName + L".new", attempt);
    TFileHandle file = OpenFile(name, GENERIC_WRITE, 0, CREATE_NEW);
    if (!file) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      return std::nullopt;
    }
    const bool written = WriteAt(file, 0, bytes) && FlushFileBuffers(file.Get());
    file.Reset();
    if (written && (attributes == 0 || SetFileAttributesW(name.c_str(), attributes))) return name;
    DeleteFileW(name.c_str());
    return std::nullopt;
  }
}

// The first of config.ini.old, config.ini.old1... that is not there: the replace's backup never
// takes the place of a file kept whole there earlier.
std::wstring FreeBackupName(const std::wstring& fileName) {
  for (unsigned attempt = 0;; ++attempt) {
    std::wstring name = Numbered(fileName + L".old", attempt);
    if (!Exists(name)) return name;
  }
}

// After a replace that failed: what it left is read from the disk, not from its error alone.
// Windows documents that every error but 1177 leaves both files under their own names when a
// backup name is given; a system that does otherwise must not lose the user's text either.
void FinishFailedReplace(const std::wstring& fileName, const std::wstring& newFile, const std::wstring& backup,
                         const std::string& bytes, DWORD attributes, bool existed) {
  if (Exists(fileName)) {
    // As it was (file not found, access denied, sharing violation, 1175, 1176, Wine's 267): written
    // in place, which keeps everything the replace would have. A file that another program made
    // meanwhile, where there was none, is its own: the new text was made without it.
    DeleteFileW(newFile.c_str());
    DeleteFileW(backup.c_str());
    if (!existed) RaiseUnableToWrite(fileName);
    WriteInPlace(fileName, bytes);
    RemoveLeftovers(fileName);
    return;
  }
  // The file is gone from its name: as it was under the backup's name (1177), or nowhere else
  // (1176 from a system that deletes it all the same); the new text is whole in the new file.
  if (Move(newFile, fileName)) {
    DeleteFileW(backup.c_str());
    if (existed) RemoveLeftovers(fileName);
    return;
  }
  if (Exists(backup) && Move(backup, fileName)) {
    DeleteFileW(newFile.c_str());
    RaiseUnableToWrite(fileName);
  }
  // Both are held by another program: a copy of the new text, which none holds, takes the place.
  if (const std::optional<std::wstring> copy = WriteNewFileBeside(fileName, bytes, attributes)) {
    if (Move(*copy, fileName)) {
      DeleteFileW(newFile.c_str());
      DeleteFileW(backup.c_str());
      if (existed) RemoveLeftovers(fileName);
      return;
    }
    DeleteFileW(copy->c_str());
  }
  if (!existed) {
    // There was no file: nothing of the user's is lost.
    DeleteFileW(newFile.c_str());
    RaiseUnableToWrite(fileName);
  }
  // Nothing could take the file's name: the user is told where the file is whole.
  if (Exists(backup)) {
    DeleteFileW(newFile.c_str());
    RaiseUnableToWrite(fileName, backup);
  }
  if (Exists(newFile)) RaiseUnableToWrite(fileName, newFile);
  RaiseUnableToWrite(fileName);
}

}  // namespace

void WriteFileWhole(const std::wstring& fileName, const std::string& bytes) {
  const DWORD oldAttributes = GetFileAttributesW(fileName.c_str());
  const bool existed = oldAttributes != INVALID_FILE_ATTRIBUTES;
  const DWORD attributes = existed ? oldAttributes & kKeptAttributes : 0;
  const std::optional<std::wstring> newFile = WriteNewFileBeside(fileName, bytes, attributes);
  if (!newFile) {
    // A folder that refuses new files (a program folder whose installer let the user write
    // config.ini alone), or a disk without room for a second copy.
    if (!existed) RaiseUnableToWrite(fileName);
    WriteInPlace(fileName, bytes);
    RemoveLeftovers(fileName);
    return;
  }
  const std::wstring backup = FreeBackupName(fileName);
  const bool replaced = Retried([&] {
    return FileMoves().replaceFile(fileName.c_str(), newFile->c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS,
                                   nullptr, nullptr) != FALSE;
  });
  if (!replaced) return FinishFailedReplace(fileName, *newFile, backup, bytes, attributes, existed);
  DeleteFileW(backup.c_str());
  RemoveLeftovers(fileName);
}

bool NewFileBesideExists(const std::wstring& fileName) {
  bool exists = false;
  ForEachNewFileBeside(fileName, [&](const std::wstring&) { exists = true; });
  return exists;
}
