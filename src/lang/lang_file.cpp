#include "lang/lang_file.h"

#include <algorithm>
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

// The most characters a long line's text takes room for at once (128 MiB on Windows), many times
// what any language file needs, and little enough that a 32-bit process finds the room even when
// the file is huge and the line short; a line longer than this grows by steps past it.
const std::size_t kMostReservedAtOnce = 64 << 20;

// How many bytes of the code page's text are gathered before they are decoded.
const std::size_t kAnsiStep = 1 << 16;

bool IsAsciiText(const std::wstring& text) {
  return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x80; });
}

std::string Wtf8FromText(const std::wstring& text) { return Wtf8FromUtf16(std::u16string(text.begin(), text.end())); }

// The lines' texts, each decoded as its pieces are read, so that a long line is held once, as
// text, beside a buffer. A file with a mark is in the mark's encoding. One without a mark is read
// as UTF-8 until a line shows that it is none: the file is then in the code page, and so are the
// lines read from there on; those read before are read again in the code page where they hold
// more than ASCII, which every code page reads alike (Finish). When every line is UTF-8, the file
// is the code page's only where all are ASCII, which needs no reading again.
class TLineDecoder {
 public:
  TLineDecoder(std::optional<TTextEncoding> marked, const TAnsiDecoder& decodeAnsi, std::size_t bufferSize)
      : mode_(!marked ? TMode::Unmarked : IsUtf16(*marked) ? TMode::Wtf8 : TMode::Utf8),
        decodeAnsi_(decodeAnsi),
        bufferSize_(bufferSize) {}

  std::wstring ReadLine(TTextReader& reader) {
    std::wstring text;
    std::string carried;  // what of the line is read but not decoded yet
    bool reserved = false;
    reader.ReadLine([&](std::string_view piece, std::size_t mostToCome) {
      // Most lines fit the buffer; a longer one may run to the end of the file. A piece never
      // gives more characters than bytes.
      if (!reserved && text.size() + piece.size() > bufferSize_) {
        text.reserve(text.size() + std::min(mostToCome, kMostReservedAtOnce));
        reserved = true;
      } else {
        text.reserve(text.size() + piece.size());
      }
      Decode(piece, false, text, carried);
    });
    Decode({}, true, text, carried);
    // A line that took much more than it needed gives the rest back (other long lines followed it).
    if (reserved && text.capacity() > 2 * text.size()) text.shrink_to_fit();
    if (mode_ == TMode::Unmarked) ++linesReadAsUtf8_;
    return text;
  }

  void Finish(TLangTable::TEntries& entries) const {
    if (mode_ != TMode::Ansi) return;
    for (std::size_t i = 0; i < linesReadAsUtf8_; ++i)
      if (!IsAsciiText(entries[i])) entries[i] = decodeAnsi_(Wtf8FromText(entries[i]));
  }

 private:
  enum class TMode { Utf8, Wtf8, Unmarked, Ansi };

  // Decodes the piece after what was carried onto the text, and carries what cannot be decoded
  // yet; with last set, the line has ended and everything is decoded.
  void Decode(std::string_view piece, bool last, std::wstring& text, std::string& carried) {
    if (mode_ == TMode::Ansi) return DecodeAnsi(piece, last, text, carried);
    std::string_view bytes = piece;
    if (!carried.empty()) bytes = carried.append(piece);
    const std::size_t before = text.size();
    const TUtf8Piece decoded = AppendUtf16FromUtf8(bytes, last, mode_ == TMode::Wtf8, text);
    if (mode_ == TMode::Unmarked && !decoded.strict) {
      // The line's bytes: those decoded before, which were UTF-8 and so come back whole, and these.
      text.resize(before);
      std::string line = Wtf8FromText(text) + std::string(bytes);
      text.clear();
      carried.clear();
      mode_ = TMode::Ansi;
      return DecodeAnsi(line, last, text, carried);
    }
    if (bytes.data() == carried.data())
      carried.erase(0, decoded.taken);
    else
      carried.assign(bytes.substr(decoded.taken));
  }

  // The code page's bytes are decoded in steps, each up to a byte below 0x40: in every code page,
  // the double-byte ones included, such a byte is a character of its own, never half of a pair.
  void DecodeAnsi(std::string_view piece, bool last, std::wstring& text, std::string& carried) {
    carried.append(piece);
    std::size_t end = carried.size();
    if (!last) {
      if (carried.size() < kAnsiStep) return;
      while (end > 0 && static_cast<unsigned char>(carried[end - 1]) >= 0x40) --end;
    }
    if (end == 0) return;
    text += decodeAnsi_(end == carried.size() ? carried : carried.substr(0, end));
    carried.erase(0, end);
  }

  TMode mode_;
  const TAnsiDecoder& decodeAnsi_;
  const std::size_t bufferSize_;
  std::size_t linesReadAsUtf8_ = 0;  // in a file without a mark, before one showed it is no UTF-8
};

}  // namespace

TLangTable ReadLangTable(const TReadFunction& read, std::size_t fileSize, const TAnsiDecoder& decodeAnsi,
                         std::size_t bufferSize) {
  const std::string start = ReadStart(read);
  const std::optional<TTextEncoding> marked = MarkedEncoding(start);
  const std::size_t markSize = marked ? MarkOf(*marked).size() : 0;
  TReadFunction rest = ReadOn(start.substr(markSize), read);
  if (marked && IsUtf16(*marked)) rest = Wtf8FromUtf16Bytes(rest, *marked == TTextEncoding::Utf16BeWithMark);
  TTextReader reader(rest, bufferSize, fileSize > markSize ? fileSize - markSize : 0);
  TLineDecoder decoder(marked, decodeAnsi, bufferSize);
  TLangTable::TEntries entries;
  for (std::wstring& entry : entries) entry = decoder.ReadLine(reader);
  decoder.Finish(entries);
  return TLangTable(std::move(entries));
}

bool IsPlainLangCode(const std::wstring& code) {
  if (HasWildcard(code)) return false;
  for (const wchar_t c : code)
    if (c < 0x20 || std::wstring_view(L"\\/:|").find(c) != std::wstring_view::npos) return false;
  return true;
}

std::wstring LangFileNotFoundMessage(const std::wstring& code) { return L"Файл \"" + code + L".lng\" не найден."; }
