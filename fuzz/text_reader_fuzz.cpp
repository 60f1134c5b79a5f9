// Reads any bytes as a language file, through any buffer size and reads of any length, told the
// file's size or a wrong one, and compares the eleven entries with a second, plain reading of the
// same rules.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lang/lang_file.h"
#include "memory_file.h"
#include "portable/text_encoding.h"
#include "portable/utf.h"

namespace {

// A single-byte code page as the system reads it: a character for each byte.
std::wstring DecodeLatin1(const std::string& bytes) { return std::wstring(bytes.begin(), bytes.end()); }

// The line rules said the simplest way, on the whole text at once: split at each line feed; a
// carriage return is never text (before a line feed it is part of the line end, elsewhere it is
// left out); a 0x1A cuts the rest of its line; lines past the end are empty.
template <class TString>
std::array<TString, leCount> PlainLines(const TString& text) {
  std::array<TString, leCount> lines;
  typename TString::size_type start = 0;
  for (TString& entry : lines) {
    if (start > text.size()) break;
    typename TString::size_type end = text.find('\n', start);
    if (end == TString::npos) end = text.size();
    TString line = text.substr(start, end - start);
    start = end + 1;
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    entry = line.substr(0, line.find(0x1A));
  }
  return lines;
}

std::wstring Wide(const std::u16string& units) { return std::wstring(units.begin(), units.end()); }

// The whole file decoded first, then split: a UTF-16 file on its units; any other on its bytes,
// UTF-8 after a mark or when its eleven lines are UTF-8 beyond ASCII, else the code page's.
TLangTable::TEntries PlainLangEntries(const std::string& bytes) {
  const std::optional<TTextEncoding> marked = MarkedEncoding(bytes);
  const std::string text = bytes.substr(marked ? MarkOf(*marked).size() : 0);
  TLangTable::TEntries entries;
  if (marked && IsUtf16(*marked)) {
    std::u16string units = UnitsOf(text, *marked == TTextEncoding::Utf16BeWithMark);
    if (text.size() % 2 != 0) units += kReplacementCharacter;
    const auto lines = PlainLines(units);
    for (std::size_t i = 0; i < leCount; ++i) entries[i] = Wide(WithoutLoneSurrogates(lines[i]));
    return entries;
  }
  const auto lines = PlainLines(text);
  std::string joined;
  for (const std::string& line : lines) joined += line + '\n';
  const bool utf8 = marked || UnmarkedEncoding(joined) == TTextEncoding::Utf8;
  for (std::size_t i = 0; i < leCount; ++i)
    entries[i] = utf8 ? Wide(Utf16FromUtf8(lines[i])) : DecodeLatin1(lines[i]);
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
  const TLangTable table = ReadLangTable(
      [&file, readLimit](char* buffer, std::size_t size) { return file(buffer, std::min(size, readLimit)); }, fileSize,
      DecodeLatin1, bufferSize);
  const TLangTable::TEntries expected = PlainLangEntries(bytes);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::wstring& entry = table[static_cast<TLangEntry>(i)];
    if (entry != expected[i]) {
      std::fprintf(stderr, "entry %zu: read %zu units, expected %zu (buffer %zu, reads of %zu, size told %zu)\n", i,
                   entry.size(), expected[i].size(), bufferSize, readLimit, fileSize);
      std::abort();
    }
  }
  return 0;
}
