#include "system/locked_file.h"

#include <windows.h>

#include "system/files.h"
#include "system/system_error.h"

namespace {

// The locked byte: at 1 GiB, past the end of any settings file.
const DWORD kLockOffsetHigh = 0;
const DWORD kLockOffsetLow = 1u << 30;
// How long a copy waits for another one's read or write, which takes milliseconds, or for another
// program that holds the file (a scanner, a sync tool) to let go: then the file is in use.
const DWORD kWaitMs = 1000;
const DWORD kRetryStepMs = 2;

OVERLAPPED LockedByte() {
  OVERLAPPED place = {};
  place.Offset = kLockOffsetLow;
  place.OffsetHigh = kLockOffsetHigh;
  return place;
}

// The call made again while it fails with the error given, until the deadline.
template <class TCall>
bool RetriedUntil(DWORD start, DWORD refusal, const TCall& call) {
  while (!call()) {
    if (GetLastError() != refusal || GetTickCount() - start >= kWaitMs) return false;
    Sleep(kRetryStepMs);
  }
  return true;
}

}  // namespace

std::optional<TLockedFile> TLockedFile::Open(const std::wstring& fileName, TAccess access, const std::string& failure) {
  const DWORD start = GetTickCount();
  const bool writing = access != TAccess::Read;
  const DWORD disposition = access == TAccess::Create ? OPEN_ALWAYS : OPEN_EXISTING;
  TFileHandle file;
  // Others may read and write it meanwhile, as the lock binds only the program's copies, and
  // a copy must open it to wait for the lock.
  const bool opened = RetriedUntil(start, ERROR_SHARING_VIOLATION, [&] {
    file = OpenFile(fileName, writing ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, disposition);
    return static_cast<bool>(file);
  });
  if (!opened) {
    const DWORD error = GetLastError();
    // As the profile functions take it: a folder in the file's place is no file.
    if (disposition == OPEN_EXISTING &&
        (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || FolderExists(fileName)))
      return std::nullopt;
    RaiseSystemError(error, failure);
  }
  const bool locked = RetriedUntil(start, ERROR_LOCK_VIOLATION, [&] {
    OVERLAPPED place = LockedByte();
    return LockFileEx(file.Get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place) != FALSE;
  });
  if (!locked) RaiseSystemError(GetLastError(), failure);
  BY_HANDLE_FILE_INFORMATION information = {};
  Checked(GetFileInformationByHandle(file.Get(), &information), failure);
  const TFileIdentity identity = {information.dwVolumeSerialNumber,
                                  static_cast<std::uint64_t>(information.nFileIndexHigh) << 32 | information.nFileIndexLow};
  return TLockedFile(fileName, std::move(file), identity);
}

TLockedFile::~TLockedFile() {
  // Released at once, for the copy that waits: the system would release it with the handle, but
  // only in its own time.
  OVERLAPPED place = LockedByte();
  if (file_) UnlockFileEx(file_.Get(), 0, 1, 0, &place);
}
