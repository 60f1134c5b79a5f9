#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "app/lang_table.h"
#include "portable/text_reader.h"

// The system's reading of text in its ANSI code page, as UTF-16. Like every ANSI code page, it
// reads ASCII as ASCII, and a byte below 0x40 as a character of its own.
using TAnsiDecoder = std::function<std::wstring(const std::string& bytes)>;

// A language file's entries: line i + 1 holds entry i; lines after the eleventh are never read,
// and missing lines give empty entries. The file is read as editors save it (TTextEncoding): its
// mark is no part of entry 0; without one, the eleven lines are UTF-8 when they are UTF-8 and more
// than plain ASCII, else text in the system's code page, which decodeAnsi reads. The text reader's
// line rules split the bytes, or the units of a UTF-16 file. Each line is decoded as it is read,
// so that a long one is held once, as its text. What the encoding does not allow (a broken UTF-8
// sequence, half a surrogate pair, an odd last byte) shows as the replacement character. read
// gives the file's bytes; fileSize, when known, how many it holds (a hint only).
TLangTable ReadLangTable(const TTextReader::TReadFunction& read, std::size_t fileSize, const TAnsiDecoder& decodeAnsi,
                         std::size_t bufferSize = TTextReader::kDefaultBufferSize);

// A language code names a file in the program folder only: a code that could lead elsewhere (a
// folder separator, a drive, a wildcard, a character no file name may hold) names no language file.
// The code is read in UTF-16, as the file is named: in a double-byte code page a letter's second
// byte may be the backslash's or the bar's (表 is 95 5C in code page 932).
bool IsPlainLangCode(const std::wstring& code);

// The built-in message for a language file that does not exist, in Russian whatever the language:
// Файл "<code>.lng" не найден.
std::wstring LangFileNotFoundMessage(const std::wstring& code);
