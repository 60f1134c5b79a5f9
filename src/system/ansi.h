#pragma once

#include <optional>
#include <string>

// The program's texts are byte strings in the system's ANSI code page. Texts written into the
// sources, and whatever the user chose or typed, are UTF-16; a path among them names one file,
// which only its exact spelling reaches, never a near one (é as e).

// The ANSI text of a UTF-16 one, to be shown as the system shows it: a letter that the code page
// lacks may show as a near one (é as e) or as "?". Never a name to work with.
std::string AnsiFromWide(const std::wstring& text);

// The ANSI spelling of the text when the code page spells every character of it exactly; nothing
// otherwise.
std::optional<std::string> ExactAnsi(const std::wstring& text);

// The UTF-16 text of an ANSI one.
std::wstring WideFromAnsi(const std::string& text);

// UTF-8, as files saved by today's editors hold it; as WTF-8, a lone half of a surrogate pair comes
// back whole. Nothing when the bytes are not WTF-8.
std::optional<std::wstring> WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);
