#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "portable/text_reader.h"

// Reads the bytes as a file would give them; the bytes must outlive the function.
inline TTextReader::TReadFunction MemoryFile(const std::string& bytes) {
  auto offset = std::make_shared<std::size_t>(0);
  return [&bytes, offset](char* buffer, std::size_t size) {
    const std::size_t count = std::min(size, bytes.size() - *offset);
    std::memcpy(buffer, bytes.data() + *offset, count);
    *offset += count;
    return count;
  };
}
