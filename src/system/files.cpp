#include "system/files.h"

#include <windows.h>

#include "portable/file_path.h"
#include "system/ansi.h"
#include "system/system_error.h"

namespace {

// The short form of an existing file's or folder's path; its long form where the volume keeps no
// short names; nothing when there is no such file or folder.
std::optional<std::wstring> ShortPathName(const std::wstring& path) {
  const std::wstring name = SystemFileName(path);
  const DWORD size = GetShortPathNameW(name.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring shortPath(size, L'\0');
  const DWORD length = GetShortPathNameW(name.c_str(), shortPath.data(), size);
  if (length == 0 || length >= size) return std::nullopt;
  shortPath.resize(length);
  // The converter takes the form the user writes, not the one given to the call.
  return name == path ? shortPath : WithoutLongPathPrefix(shortPath);
}

std::optional<std::string> ExactShortPathName(const std::wstring& path) {
  const std::optional<std::wstring> shortPath = ShortPathName(path);
  return shortPath ? ExactAnsi(*shortPath) : std::nullopt;
}

}  // namespace

bool FileExists(const std::wstring& path) {
  if (path.empty() || HasWildcard(path)) return false;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(SystemFileName(path).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(SystemFileName(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring SystemFileName(const std::wstring& path) {
  // A relative path is long when its full form is: the system makes it full before it measures it.
  const std::wstring fullPath = FullPathName(path);
  return fullPath.size() < MAX_PATH ? path : LongPathForm(fullPath);
}

// A path that the system cannot make full (an empty one) is given back as it is: it names no file.
std::wstring FullPathName(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring fullPath(size, L'\0');
  fullPath.resize(GetFullPathNameW(path.c_str(), size, fullPath.data(), nullptr));
  return fullPath;
}

// The path is taken whole, however long: a cut one would name another folder. A buffer that the
// path fills is too small (the system cuts the path to fit without saying so, on older systems
// without even a closing zero), and is doubled.
std::wstring ModuleFileName() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = Checked(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())),
                                 "Cannot find the program's own path");
    if (length < path.size()) return path.substr(0, length);
    path.resize(2 * path.size());
  }
}

std::optional<std::string> AnsiFileName(const std::wstring& path) {
  if (std::optional<std::string> exact = ExactAnsi(path)) return exact;
  if (std::optional<std::string> shortPath = ExactShortPathName(path)) return shortPath;
  const std::wstring folder = ExtractFilePath(path);
  if (folder.empty()) return std::nullopt;
  const std::optional<std::string> name = ExactAnsi(path.substr(folder.size()));
  const std::optional<std::string> shortFolder = name ? ExactShortPathName(folder) : std::nullopt;
  if (!shortFolder) return std::nullopt;
  return *shortFolder + *name;
}
