#include "portable/file_path.h"

#include <algorithm>

namespace {

const std::wstring_view kLongPathPrefix = L"\\\\?\\";
const std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";
const std::wstring_view kUncStart = L"\\\\";

bool StartsWith(std::wstring_view text, std::wstring_view start) { return text.substr(0, start.size()) == start; }

bool IsDriveRoot(std::wstring_view path) {
  return path.size() >= 3 && ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')) &&
         path[1] == L':' && path[2] == L'\\';
}

// Whether each of the backslash-separated segments names a file or folder as it stands: none is
// "." or "..", none is empty but the one after a folder's closing backslash, none holds a forward
// slash.
bool AreNormalSegments(std::wstring_view segments) {
  if (segments.find(L'/') != std::wstring_view::npos) return false;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(segments.find(L'\\', start), segments.size());
    const std::wstring_view segment = segments.substr(start, end - start);
    if (segment == L"." || segment == L".." || (segment.empty() && end < segments.size())) return false;
    if (end == segments.size()) return true;
    start = end + 1;
  }
}

}  // namespace

std::wstring ExtractFilePath(const std::wstring& path) {
  const std::wstring::size_type end = path.find_last_of(L"\\:");
  return end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
}

bool HasWildcard(std::wstring_view path) {
  if (StartsWith(path, kLongPathPrefix)) path.remove_prefix(kLongPathPrefix.size());
  return path.find_first_of(L"*?<>\"") != std::wstring_view::npos;
}

std::wstring LongPathForm(const std::wstring& fullPath) {
  const std::wstring_view path = fullPath;
  if (IsDriveRoot(path)) return AreNormalSegments(path.substr(3)) ? std::wstring(kLongPathPrefix) + fullPath : fullPath;
  if (!StartsWith(path, kUncStart)) return fullPath;
  // \\server\share\...: a server and a share, neither empty; \\?\ names none.
  const std::wstring_view rest = path.substr(kUncStart.size());
  const std::size_t serverEnd = rest.find(L'\\');
  const bool full = serverEnd != std::wstring_view::npos && serverEnd + 1 < rest.size() &&
                    rest.substr(0, serverEnd) != L"?" && AreNormalSegments(rest);
  return full ? std::wstring(kLongUncPrefix) + std::wstring(rest) : fullPath;
}

std::wstring WithoutLongPathPrefix(const std::wstring& path) {
  if (StartsWith(path, kLongUncPrefix)) return std::wstring(kUncStart) + path.substr(kLongUncPrefix.size());
  if (StartsWith(path, kLongPathPrefix) && IsDriveRoot(std::wstring_view(path).substr(kLongPathPrefix.size())))
    return path.substr(kLongPathPrefix.size());
  return path;
}
