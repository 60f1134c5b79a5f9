// Reads any bytes as a language file, through any buffer size and reads of any length, told the
// file's size or a wrong one, and compares the eleven entries with a second, plain reading of the same rules.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lang/lang_file.h"
#include "memory_file.h"

namespace {

// The line rules said the simplest way, on the whole file at once: split at each line feed; a
// carriage return is never text (before a line feed it is part of the line end, elsewhere it is
// left out); a 0x1A cuts the rest of its line; lines past the end are empty.
TLangTable::TEntries PlainLangEntries(const std::string& bytes) {
  TLangTable::TEntries entries;
  std::string::size_type start = 0;
  for (std::string& entry : entries) {
    if (start > bytes.size()) break;
    std::string::size_type end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    entry = line.substr(0, line.find('\x1A'));
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::size_t bufferSize = input.ConsumeIntegralInRange<std::size_t>(1, 300);
  const std::size_t readLimit = input.ConsumeIntegralInRange<std::size_t>(1, 300);
  // The size the file is said to have: mostly its own, or any other, as when it changed meanwhile.
  const bool sizeRight = input.ConsumeBool();
  const std::size_t sizeTold = input.ConsumeIntegralInRange<std::size_t>(0, 1 << 16);
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  const std::size_t fileSize = sizeRight ? bytes.size() : sizeTold;

  // A file may give fewer bytes than asked for; the reader must not care.
  const TTextReader::TReadFunction file = MemoryFile(bytes);
  TTextReader reader([&file, readLimit](char* buffer, std::size_t size) { return file(buffer, std::min(size, readLimit)); },
                     bufferSize, fileSize);
  const TLangTable table = ReadLangTable(reader);
  const TLangTable::TEntries expected = PlainLangEntries(bytes);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string& entry = table[static_cast<TLangEntry>(i)];
    if (entry != expected[i]) {
      std::fprintf(stderr, "entry %zu: read %zu bytes, expected %zu (buffer %zu, reads of %zu, size told %zu)\n", i,
                   entry.size(), expected[i].size(), bufferSize, readLimit, fileSize);
      std::abort();
    }
  }
  return 0;
}
