#include "portable/utf.h"

namespace {

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsLeadSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsTrailSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The character whose UTF-8 form starts at position, which moves past it; surrogates are taken
// only when asked for. When no form in the strict rules starts there, nothing, and position moves
// past the longest stretch that could have begun one (at least its first byte); cutShort then
// tells whether the bytes ended before the stretch did.
std::optional<char32_t> DecodeAt(std::string_view bytes, std::size_t& position, bool surrogates,
                                 bool* cutShort = nullptr) {
  const unsigned char first = static_cast<unsigned char>(bytes[position++]);
  int following;
  char32_t c;
  char32_t least;  // the smallest character of the form's length: anything less is overlong
  if (first < 0x80) {
    return first;
  } else if (first >= 0xC2 && first < 0xE0) {
    following = 1, c = first & 0x1F, least = 0x80;
  } else if (first >= 0xE0 && first < 0xF0) {
    following = 2, c = first & 0x0F, least = 0x800;
  } else if (first >= 0xF0 && first < 0xF5) {
    following = 3, c = first & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  for (int i = 1; i <= following; ++i, ++position) {
    if (position == bytes.size()) {
      if (cutShort) *cutShort = true;
      return std::nullopt;
    }
    const unsigned char next = static_cast<unsigned char>(bytes[position]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (next & 0x3F);
    // Checked once the second byte has come: an overlong form, a surrogate or a character past
    // U+10FFFF shows there, and the byte that shows it begins the next stretch.
    if (i == 1) {
      const char32_t smallest = c << 6 * (following - 1);
      const char32_t largest = smallest | ((1u << 6 * (following - 1)) - 1);
      if (largest < least || smallest > 0x10FFFF || (!surrogates && smallest >= 0xD800 && largest <= 0xDFFF))
        return std::nullopt;
    }
  }
  return c;
}

void AppendUtf8(std::string& bytes, char32_t c) {
  if (c < 0x80) {
    bytes += static_cast<char>(c);
    return;
  }
  const int following = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  static const unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  bytes += static_cast<char>(kLeads[following] | c >> (6 * following));
  for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
}

template <class TUnits>
void AppendUtf16(TUnits& units, char32_t c) {
  if (c < 0x10000) {
    units += static_cast<typename TUnits::value_type>(c);
    return;
  }
  units += static_cast<typename TUnits::value_type>(0xD800 + ((c - 0x10000) >> 10));
  units += static_cast<typename TUnits::value_type>(0xDC00 + ((c - 0x10000) & 0x3FF));
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  for (std::size_t position = 0; position < bytes.size();)
    if (!DecodeAt(bytes, position, false)) return false;
  return true;
}

std::string Wtf8FromUtf16(std::u16string_view units) {
  std::string bytes;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (IsLeadSurrogate(c) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1]))
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    AppendUtf8(bytes, c);
  }
  return bytes;
}

std::optional<std::u16string> Utf16FromWtf8(std::string_view bytes) {
  std::u16string units;
  for (std::size_t position = 0; position < bytes.size();) {
    const std::optional<char32_t> c = DecodeAt(bytes, position, true);
    if (!c) return std::nullopt;
    // Units of a character above U+FFFF end in a trail surrogate, so a lead one last means a lone one.
    if (IsTrailSurrogate(*c) && !units.empty() && IsLeadSurrogate(units.back())) return std::nullopt;
    AppendUtf16(units, *c);
  }
  return units;
}

std::u16string Utf16FromUtf8(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  for (std::size_t position = 0; position < bytes.size();) {
    const std::optional<char32_t> c = DecodeAt(bytes, position, false);
    AppendUtf16(units, c.value_or(kReplacementCharacter));
  }
  return units;
}

std::u16string WithoutLoneSurrogates(std::u16string units) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (IsLeadSurrogate(units[i]) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1]))
      ++i;
    else if (IsSurrogate(units[i]))
      units[i] = kReplacementCharacter;
  }
  return units;
}

TUtf8Piece AppendUtf16FromUtf8(std::string_view bytes, bool last, bool wtf8, std::wstring& units) {
  TUtf8Piece piece;
  for (std::size_t position = 0; position < bytes.size();) {
    // Runs of ASCII, most of any text, go in one step.
    const std::size_t ascii = position;
    while (position < bytes.size() && static_cast<unsigned char>(bytes[position]) < 0x80) ++position;
    units.append(bytes.begin() + ascii, bytes.begin() + position);
    if (position == bytes.size()) break;
    const std::size_t start = position;
    bool cutShort = false;
    const std::optional<char32_t> c = DecodeAt(bytes, position, wtf8, &cutShort);
    if (!c && cutShort && !last) {
      piece.taken = start;
      return piece;
    }
    piece.strict = piece.strict && c;
    piece.ascii = false;
    // In WTF-8 a surrogate's own form is always one alone: a pair has a form of its own.
    AppendUtf16(units, c && !(wtf8 && IsSurrogate(*c)) ? *c : kReplacementCharacter);
  }
  piece.taken = bytes.size();
  return piece;
}
