#pragma once

#include <string>

#include "app/lang_table.h"
#include "portable/text_reader.h"

// A language file: line i + 1 holds entry i of the language table; lines after the eleventh are
// ignored, and missing lines give empty entries.
TLangTable ReadLangTable(TTextReader& reader);

// A language code names a file in the program folder only: a code that could lead elsewhere (a
// folder separator, a drive, a wildcard, a character no file name may hold) names no language file.
// The code is read in UTF-16, as the file is named: in a double-byte code page a letter's second
// byte may be the backslash's or the bar's (表 is 95 5C in code page 932).
bool IsPlainLangCode(const std::wstring& code);

// The built-in message for a language file that does not exist, in code page 1251 whatever the
// language: Файл "<code>.lng" не найден.
std::string LangFileNotFoundMessage(const std::string& code);
