/*
 * Both functions look only at the characters of a path and never ask the file system.
 */
#include "portable/file_path.h"


std::wstring ExtractFilePath(const std::wstring& path) {
  const std::wstring::size_type end = path.find_last_of(L"\\:");
  return end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
}

bool HasWildcard(std::wstring_view path) {
  const std::wstring_view longPathPrefix = L"\\\\?\\";
  // Only a leading prefix is dropped; a later ? still counts.
  if (path.substr(0, longPathPrefix.size()) == longPathPrefix) path.remove_prefix(longPathPrefix.size());
  return path.find_first_of(L"*?<>\"") != std::wstring_view::npos;
}
