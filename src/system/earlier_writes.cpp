#include "system/earlier_writes.h"

#include <windows.h>

#include <optional>
#include <string_view>

#include "portable/file_path.h"
#include "system/files.h"
#include "system/system_error.h"

namespace {

bool IsNumbered(std::wstring_view name, std::wstring_view base) {
  if (name.substr(0, base.size()) != base) return false;
  for (const wchar_t c : name.substr(base.size()))
    if (c < L'0' || c > L'9') return false;
  return true;
}

// The files beside the file named as it is followed by the suffix and a number, or none, as the
// names in its folder are found: each with its last change.
template <class TFound>
void ForEachNumbered(const std::wstring& fileName, const std::wstring& suffix, const TFound& found) {
  const std::wstring folder = ExtractFilePath(fileName);
  const std::wstring base = fileName.substr(folder.size()) + suffix;
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(SystemFileName(fileName + suffix + L"*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    // The search also matches short names: the long one decides.
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsNumbered(entry.cFileName, base))
      found(folder + entry.cFileName, entry.ftLastWriteTime);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
}

std::optional<std::wstring> Newest(const std::wstring& fileName, const std::wstring& suffix) {
  std::optional<std::wstring> newest;
  FILETIME newestTime = {};
  ForEachNumbered(fileName, suffix, [&](const std::wstring& path, const FILETIME& written) {
    if (!newest || CompareFileTime(&written, &newestTime) > 0) {
      newest = path;
      newestTime = written;
    }
  });
  return newest;
}

}  // namespace

void GiveNameToEarlierWrite(const std::wstring& fileName, const std::string& failure) {
  std::optional<std::wstring> earlier = Newest(fileName, L".new");
  if (!earlier) earlier = Newest(fileName, L".old");
  if (!earlier || MoveFileExW(SystemFileName(*earlier).c_str(), SystemFileName(fileName).c_str(), MOVEFILE_WRITE_THROUGH)) return;
  const DWORD error = GetLastError();
  // Another copy may move one at the same moment: the move that comes second finds the name taken.
  if (!FileExists(fileName)) RaiseSystemError(error, failure);
}

void RemoveEarlierNewFiles(const std::wstring& fileName) {
  ForEachNumbered(fileName, L".new", [](const std::wstring& path, const FILETIME&) { DeleteFileW(SystemFileName(path).c_str()); });
}
