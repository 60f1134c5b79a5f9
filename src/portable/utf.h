#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whether the bytes are UTF-8 by the strict rules: no overlong form, no surrogate, nothing above
// U+10FFFF, no sequence cut short.
bool IsUtf8(std::string_view bytes);

// UTF-16 code units as WTF-8: UTF-8 in which a surrogate that stands alone keeps its own
// three-byte form, so that any sequence of units comes back whole.
std::string Wtf8FromUtf16(std::u16string_view units);

// The units that WTF-8 stands for, or nothing when the bytes are not WTF-8 (UTF-8 whose only
// extension is the lone surrogate: a pair written as two three-byte forms is not WTF-8 either,
// since it has a form of its own).
std::optional<std::u16string> Utf16FromWtf8(std::string_view bytes);

// The character that stands for what an encoding does not allow.
constexpr char16_t kReplacementCharacter = u'\uFFFD';

// The UTF-16 units of UTF-8 text, read as editors read it: each stretch of bytes that starts no
// character by the strict rules (the longest that could still have begun one, or a single byte)
// becomes one replacement character, and the text goes on after it.
std::u16string Utf16FromUtf8(std::string_view bytes);

// The units with each surrogate that stands alone, half of no pair, made a replacement character.
std::u16string WithoutLoneSurrogates(std::u16string units);

// What AppendUtf16FromUtf8 made of a piece of bytes.
struct TUtf8Piece {
  std::size_t taken = 0;  // how many of the bytes it decoded
  bool strict = true;     // whether those were UTF-8 by the strict rules
  bool ascii = true;      // whether those were all ASCII
};

// Decodes bytes that are one piece of a longer UTF-8 text onto the end of units (UTF-16 code units,
// a wide character each), as Utf16FromUtf8 reads the whole text; so that a character split
// between pieces is read whole, the piece's end that begins one and could still be completed is
// left, to be given again before the next piece. With last set, no piece follows and every byte is
// decoded. With wtf8 set the bytes are WTF-8, and each surrogate that stands alone becomes a
// replacement character, as WithoutLoneSurrogates makes it.
TUtf8Piece AppendUtf16FromUtf8(std::string_view bytes, bool last, bool wtf8, std::wstring& units);
