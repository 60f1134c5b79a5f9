#pragma once

#include <windows.h>

#include <string>

// The size that DrawText gives the text in the font, by the format's rules (DT_SINGLELINE,
// DT_WORDBREAK, DT_EXPANDTABS...); a word-wrapped text breaks at the width.
SIZE TextExtent(HFONT font, const std::string& text, UINT format, int width = 0);

// The screen's dots per inch, vertically: 96 at the normal setting.
int PixelsPerInch();

// The height of the font's characters, from the top of the highest to the bottom of the lowest.
int TextHeight(HFONT font);
