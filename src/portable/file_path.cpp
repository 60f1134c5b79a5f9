#include "portable/file_path.h"

namespace {

constexpr std::string_view kWildcards = "*?<>\"";
constexpr std::string_view kLongPathPrefix = "\\\\?\\";

}  // namespace

std::string ExtractFilePath(const std::string& path) {
  const std::string::size_type end = path.find_last_of("\\:");
  return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

bool HasWildcard(std::string_view path) {
  if (path.starts_with(kLongPathPrefix)) path.remove_prefix(kLongPathPrefix.size());
  return path.find_first_of(kWildcards) != std::string_view::npos;
}
