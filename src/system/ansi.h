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

// UTF-8, as files saved by today's editors hold it; as WTF-8, a lone half of a surrogate pair comes
// back whole. Nothing when the bytes are not WTF-8.
std::optional<std::wstring> WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

// UTF-8 text to be shown, such as an exception's: what is not UTF-8 shows as the replacement
// character.
std::wstring WideFromUtf8Text(const std::string& text);
