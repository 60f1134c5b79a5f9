#include "lang/lang_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

#include "portable/file_path.h"
#include "portable/text_encoding.h"
#include "portable/utf.h"

namespace {

using TReadFunction = TTextReader::TReadFunction;

// Enough of the file's start to hold any byte-order mark, however few bytes each read gives.
std::string ReadStart(const TReadFunction& read) {
  const std::size_t longestMark = 3;
  std::string start(longestMark, '\0');
  std::size_t filled = 0;
  while (filled < start.size())
    if (const std::size_t count = read(start.data() + filled, start.size() - filled))
      filled += count;
    else
      break;
  start.resize(filled);
  return start;
}

// The file's bytes from where its start leaves off: first those of the start that follow the mark.
TReadFunction ReadOn(std::string startRest, const TReadFunction& read) {
  return [rest = std::move(startRest), read, given = std::size_t{0}](char* buffer, std::size_t size) mutable {
    if (given == rest.size()) return read(buffer, size);
    const std::size_t count = std::min(size, rest.size() - given);
    std::memcpy(buffer, rest.data() + given, count);
    given += count;
    return count;
  };
}

// A UTF-16 file's text as WTF-8, as it comes, so that one reader splits the lines of every file:
// line feed, carriage return and 0x1A are the same single units in both, and no other character's
// form holds them, so no letter is ever split. A surrogate pair is never split between reads; a
// surrogate alone keeps a form of its own, and an odd last byte, no unit, shows as the replacement
// character.
TReadFunction Wtf8FromUtf16Bytes(const TReadFunction& read, bool bigEndian) {
  return [read, bigEndian, bytes = std::string(), text = std::string(), given = std::size_t{0}](
             char* buffer, std::size_t size) mutable -> std::size_t {
    while (given == text.size()) {
      const std::size_t carried = bytes.size();
      bytes.resize(carried + TTextReader::kDefaultBufferSize);
      const std::size_t count = read(bytes.data() + carried, bytes.size() - carried);
      bytes.resize(carried + count);
      std::u16string units = UnitsOf(bytes, bigEndian);
      bytes.erase(0, 2 * units.size());
      if (count == 0) {
        if (!bytes.empty()) units += kReplacementCharacter;
        bytes.clear();
      } else if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) {
        // A lead surrogate last may have its trail in the next read.
        bytes.insert(0, BytesOf(units.substr(units.size() - 1), bigEndian));
        units.pop_back();
      }
      text = Wtf8FromUtf16(units);
      given = 0;
      if (count == 0 && text.empty()) return 0;
    }
    const std::size_t length = text.copy(buffer, size, given);
    given += length;
    return length;
  };
}

std::wstring Wide(const std::u16string& units) { return std::wstring(units.begin(), units.end()); }

}  // namespace

TLangTable ReadLangTable(const TReadFunction& read, std::size_t fileSize, const TAnsiDecoder& decodeAnsi,
                         std::size_t bufferSize) {
  const std::string start = ReadStart(read);
  const std::optional<TTextEncoding> marked = MarkedEncoding(start);
  const std::size_t markSize = marked ? MarkOf(*marked).size() : 0;
  TReadFunction rest = ReadOn(start.substr(markSize), read);
  const bool utf16 = marked && IsUtf16(*marked);
  if (utf16) rest = Wtf8FromUtf16Bytes(rest, *marked == TTextEncoding::Utf16BeWithMark);
  TTextReader reader(rest, bufferSize, fileSize > markSize ? fileSize - markSize : 0);

  std::array<std::string, leCount> lines;
  bool allUtf8 = true;
  bool beyondAscii = false;
  for (std::string& line : lines) {
    line = reader.ReadLine();
    const bool utf8Line = UnmarkedEncoding(line) == TTextEncoding::Utf8;
    beyondAscii = beyondAscii || utf8Line;
    allUtf8 = allUtf8 && (utf8Line || IsAscii(line));
  }
  // Without a mark, the lines are UTF-8 when each is UTF-8 and one holds more than ASCII, as
  // EncodingOf tells their text joined by line ends.
  const bool utf8 = marked || (allUtf8 && beyondAscii);
  TLangTable::TEntries entries;
  for (std::size_t i = 0; i < leCount; ++i) {
    // A UTF-16 line came as WTF-8, which always gives its units back.
    entries[i] = utf16  ? Wide(WithoutLoneSurrogates(Utf16FromWtf8(lines[i]).value()))
                 : utf8 ? Wide(Utf16FromUtf8(lines[i]))
                        : decodeAnsi(lines[i]);
    std::string().swap(lines[i]);  // a long line is held twice at most
  }
  return TLangTable(std::move(entries));
}

bool IsPlainLangCode(const std::wstring& code) {
  if (HasWildcard(code)) return false;
  for (const wchar_t c : code)
    if (c < 0x20 || std::wstring_view(L"\\/:|").find(c) != std::wstring_view::npos) return false;
  return true;
}

std::wstring LangFileNotFoundMessage(const std::wstring& code) { return L"Файл \"" + code + L".lng\" не найден."; }
