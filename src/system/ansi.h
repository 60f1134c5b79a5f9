#pragma once

#include <optional>
#include <string>

// The program's texts are UTF-16. The system's ANSI code page is an edge only: the converter reads
// its command line in it, and a settings file saved in it holds its bytes. A path among the texts
// names one file, which only its exact spelling reaches, never a near one (é as e). UTF-8 is the
// other edge: settings and language files saved by today's editors, and the exceptions' texts.

// The ANSI spelling of the text when the code page spells every character of it exactly; nothing
// otherwise.
std::optional<std::string> ExactAnsi(const std::wstring& text);

// The UTF-16 text of an ANSI one, as the system reads it.
std::wstring WideFromAnsi(const std::string& text);

// Whether the code page reads every byte as part of a character: bytes saved in another code page
// may be no text in this one (1251's Cyrillic where the code page is UTF-8, a double-byte pair
// that 932 lacks, a double-byte letter cut in two).
bool IsAnsiText(const std::string& bytes);

// The length of the longest start of the ANSI text that holds at most maxLength bytes and ends
// between two characters: a double-byte letter, or UTF-8's bytes of one, are never cut apart.
std::string::size_type AnsiPrefixLength(const std::string& text, std::string::size_type maxLength);

// UTF-8, as files saved by today's editors hold it; as WTF-8, a lone half of a surrogate pair comes
// back whole. Nothing when the bytes are not WTF-8.
std::optional<std::wstring> WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

// UTF-8 text to be shown, such as an exception's: what is not UTF-8 shows as the replacement
// character.
std::wstring WideFromUtf8Text(const std::string& text);
