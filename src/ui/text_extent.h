#pragma once

#include <windows.h>

#include <string>

// The size that DrawText gives the text in the font, by the format's rules (DT_SINGLELINE,
// DT_WORDBREAK, DT_EXPANDTABS...); a word-wrapped text breaks at the width.
SIZE TextExtent(HFONT font, const std::wstring& text, UINT format, int width = 0);

// The screen's dots per inch, vertically: 96 at the normal setting.
int PixelsPerInch();

// The height of the font's characters, from the top of the highest to the bottom of the lowest.
int TextHeight(HFONT font);

// The font's dialog base units, as a dialog in that font takes them: the average width of the Latin
// letters across, the text height down. A dialog unit is a quarter of the one, an eighth of the other.
SIZE DialogBaseUnits(HFONT font);
