#pragma once

#include <string>

// Texts written into the sources are UTF-16; the program works in the system's ANSI code page.
std::string AnsiFromWide(const std::wstring& text);
