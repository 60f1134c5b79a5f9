#include "portable/file_path.h"

#include <algorithm>

namespace {

// Language codes are ANSI texts and paths UTF-16 names; the wildcards are ASCII in both.
template <class TChar>
bool HasWildcardOf(std::basic_string_view<TChar> path) {
  const std::string_view longPathPrefix = "\\\\?\\";
  if (path.size() >= longPathPrefix.size() &&
      std::equal(longPathPrefix.begin(), longPathPrefix.end(), path.begin()))
    path.remove_prefix(longPathPrefix.size());
  for (const TChar c : path)
    if (c == '*' || c == '?' || c == '<' || c == '>' || c == '"') return true;
  return false;
}

}  // namespace

std::wstring ExtractFilePath(const std::wstring& path) {
  const std::wstring::size_type end = path.find_last_of(L"\\:");
  return end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
}

bool HasWildcard(std::string_view path) { return HasWildcardOf(path); }
bool HasWildcard(std::wstring_view path) { return HasWildcardOf(path); }
