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
