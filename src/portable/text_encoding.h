#pragma once

#include <optional>
#include <string>
#include <string_view>

// How a text file's bytes stand for its characters, as editors save it (Notepad's "ANSI", "UTF-8",
// "UTF-8 with BOM", "Unicode", "Unicode big endian"). The settings file and the language files are
// told by one rule: a byte-order mark (EF BB BF, FF FE, FE FF) names the encoding and is no part of
// the text; without one, bytes that are UTF-8 and not plain ASCII are UTF-8; anything else is in
// the system's ANSI code page, as a file saved there always has been.
enum class TTextEncoding { Ansi, Utf8, Utf8WithMark, Utf16LeWithMark, Utf16BeWithMark };

// The encoding that a byte-order mark at the start of the bytes names; nothing without one.
std::optional<TTextEncoding> MarkedEncoding(std::string_view bytes);
// The bytes of the encoding's mark; none for an encoding without one.
std::string_view MarkOf(TTextEncoding encoding);
// The encoding of bytes without a mark: UTF-8 when they are UTF-8 and hold more than plain ASCII.
TTextEncoding UnmarkedEncoding(std::string_view bytes);
// The encoding of a whole file's bytes: its mark's, or the one of its unmarked bytes.
TTextEncoding EncodingOf(std::string_view bytes);

bool IsAscii(std::string_view bytes);
bool IsUtf16(TTextEncoding encoding);
// The UTF-16 units of the bytes, two bytes each, in the order given; an odd last byte makes none.
std::u16string UnitsOf(std::string_view bytes, bool bigEndian);
std::string BytesOf(std::u16string_view units, bool bigEndian);
