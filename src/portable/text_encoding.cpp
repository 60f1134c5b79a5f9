/*
 * Tells the encoding of a text from its bytes and converts between bytes and UTF-16 units.
 * EncodingOf lets a mark decide and otherwise goes by the content. MarkOf gives the bytes that
 * stand before the text, which UnitsOf and BytesOf neither strip nor add. No state is kept between
 * calls.
 */
#include "portable/text_encoding.h"

#include <algorithm>

#include "portable/utf.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

}  // namespace

bool IsAscii(std::string_view bytes) {
  // Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without the
  // cast.
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<TTextEncoding> MarkedEncoding(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return TTextEncoding::Utf8WithMark;
  if (bytes.starts_with(kUtf16LeMark)) return TTextEncoding::Utf16LeWithMark;
  if (bytes.starts_with(kUtf16BeMark)) return TTextEncoding::Utf16BeWithMark;
  return std::nullopt;
}

std::string_view MarkOf(TTextEncoding encoding) {
  switch (encoding) {
    case TTextEncoding::Utf8WithMark:
      return kUtf8Mark;
    case TTextEncoding::Utf16LeWithMark:
      return kUtf16LeMark;
    case TTextEncoding::Utf16BeWithMark:
      return kUtf16BeMark;
    case TTextEncoding::Ansi:
    case TTextEncoding::Utf8:
      break;
  }
  return {};
}

TTextEncoding UnmarkedEncoding(std::string_view bytes) {
  // Empty or pure ASCII bytes are valid UTF-8 too, so they need the first test to come out as
  // Ansi.
  return !IsAscii(bytes) && IsUtf8(bytes) ? TTextEncoding::Utf8 : TTextEncoding::Ansi;
}

TTextEncoding EncodingOf(std::string_view bytes) { return MarkedEncoding(bytes).value_or(UnmarkedEncoding(bytes)); }

bool IsUtf16(TTextEncoding encoding) {
  return encoding == TTextEncoding::Utf16LeWithMark || encoding == TTextEncoding::Utf16BeWithMark;
}

std::u16string UnitsOf(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned char first = static_cast<unsigned char>(bytes[i]);
    const unsigned char second = static_cast<unsigned char>(bytes[i + 1]);
    // The bytes 41 00 give 0x4100 in big-endian order and 0x0041 in little-endian.
    units += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
  }
  return units;
}

// Undoes UnitsOf when given the same order, except for an odd last byte, which the units do not
// hold.
std::string BytesOf(std::u16string_view units, bool bigEndian) {
  std::string bytes;
  bytes.reserve(2 * units.size());
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}
