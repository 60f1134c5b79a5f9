#include "portable/file_path.h"

std::string ExtractFilePath(const std::string& path) {
  const std::string::size_type end = path.find_last_of("\\:");
  return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}
