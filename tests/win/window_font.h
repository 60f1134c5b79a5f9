#pragma once

// The fonts and pictures the program shows, made in the test for measuring and comparing what it
// shows.

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "design.h"
#include "driver.h"

using TPixels = std::vector<std::vector<COLORREF>>;

// A font, for measuring texts as the program shows them: a font's height is in pixels, so that the
// screen measures it as it would at any scale.
class TScreenFont {
 public:
  explicit TScreenFont(const LOGFONTA& font) : screen_(GetDC(nullptr)), font_(CreateFontIndirectA(&font)) {
    oldFont_ = SelectObject(screen_, font_);
  }
  ~TScreenFont() {
    SelectObject(screen_, oldFont_);
    DeleteObject(font_);
    ReleaseDC(nullptr, screen_);
  }
  TScreenFont(const TScreenFont&) = delete;
  TScreenFont& operator=(const TScreenFont&) = delete;

  int TextHeight() const {
    TEXTMETRICA metrics;
    GetTextMetricsA(screen_, &metrics);
    return metrics.tmHeight;
  }
  // A design number scaled as the window scales it.
  int Scaled(int design) const { return MulDiv(design, TextHeight(), kDesignTextHeight); }
  // The size of the text as a control shows it, an "&" marking a mnemonic; a word-wrapped text
  // breaks at the width.
  SIZE Extent(const std::string& text, UINT format = 0, int width = 0) const {
    RECT extent = {0, 0, width, 0};
    DrawTextA(screen_, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_EXPANDTABS | format);
    return {extent.right, extent.bottom};
  }
  // Dialog units in pixels, as a dialog in this font has them: a quarter of the average width of
  // the Latin letters across, an eighth of the text height down.
  SIZE DialogUnits(int across, int down) const {
    const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent;
    GetTextExtentPoint32A(screen_, letters, 52, &extent);
    const int averageWidth = (extent.cx / 26 + 1) / 2;
    return {MulDiv(across, averageWidth, 4), MulDiv(down, TextHeight(), 8)};
  }

 private:
  HDC screen_;
  HFONT font_;
  HGDIOBJ oldFont_;
};

// The screen's dots per inch.
inline int ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// The window's font: the system's dialog font at 8 points, at the screen's scale or another.
class TWindowFont : public TScreenFont {
 public:
  explicit TWindowFont(int dpi = ScreenDpi()) : TScreenFont(Font(dpi)) {}

 private:
  static LOGFONTA Font(int dpi) {
    LOGFONTA font = {};
    font.lfHeight = -MulDiv(8, dpi, 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpyA(font.lfFaceName, "MS Shell Dlg 2");
    return font;
  }
};

// The font of the system's message boxes, which the program's box takes too, at the screen's
// scale or, as the system gives it, at another.
inline LOGFONTA MessageFont(int dpi = ScreenDpi()) {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  using TForDpi = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);
  const auto forDpi = reinterpret_cast<TForDpi>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("user32.dll"), "SystemParametersInfoForDpi")));
  forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
  LOGFONTA font;
  memcpy(&font, &metrics.lfMessageFont, offsetof(LOGFONTA, lfFaceName));
  WideCharToMultiByte(CP_ACP, 0, metrics.lfMessageFont.lfFaceName, -1, font.lfFaceName, LF_FACESIZE, nullptr, nullptr);
  return font;
}

// A bitmap resource of the exe, as rows of pixels top down.
inline TPixels Picture(const std::string& name) {
  const HMODULE exe =
      LoadLibraryExA(ProgramUnderTest().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  const auto bitmap = static_cast<HBITMAP>(LoadImageA(exe, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  TPixels pixels;
  BITMAP info;
  if (bitmap && GetObjectA(bitmap, sizeof info, &info)) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    pixels.assign(info.bmHeight, std::vector<COLORREF>(info.bmWidth));
    for (int y = 0; y < info.bmHeight; ++y)
      for (int x = 0; x < info.bmWidth; ++x) pixels[y][x] = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  FreeLibrary(exe);
  return pixels;
}

const COLORREF kGreen = RGB(0, 176, 0);  // the glyph's mark's own colour, in no other part of the window
const int kGlyphSizes[] = {16, 24, 32};

// The size of the glyph's picture that the conversion button shows in the window's font: the one
// nearest to 16 pixels scaled.
inline int GlyphSize(const TScreenFont& windowFont) {
  const int scaled = windowFont.Scaled(kGlyphSizes[0]);
  return *std::min_element(std::begin(kGlyphSizes), std::end(kGlyphSizes),
                           [&](int a, int b) { return std::abs(a - scaled) < std::abs(b - scaled); });
}
