#include "ui/text_extent.h"

#include "system/owned.h"

namespace {

// A memory device context compatible with the screen: it measures as the screen does, and making
// it asks the window system nothing (under Wine, each use of the screen's own device context is a
// round trip to its server).
TOwned<HDC, DeleteDC> ScreenCompatibleDC() { return TOwned<HDC, DeleteDC>(CreateCompatibleDC(nullptr)); }

// Such a device context with the font selected, for measuring.
class TMeasuringDC {
 public:
  explicit TMeasuringDC(HFONT font) : dc_(ScreenCompatibleDC()), oldFont_(SelectObject(dc_.Get(), font)) {}
  ~TMeasuringDC() { SelectObject(dc_.Get(), oldFont_); }
  TMeasuringDC(const TMeasuringDC&) = delete;
  TMeasuringDC& operator=(const TMeasuringDC&) = delete;
  HDC Handle() const { return dc_.Get(); }

 private:
  TOwned<HDC, DeleteDC> dc_;
  HGDIOBJ oldFont_;
};

}  // namespace

SIZE TextExtent(HFONT font, const std::wstring& text, UINT format, int width) {
  const TMeasuringDC dc(font);
  RECT extent = {0, 0, width, 0};
  DrawTextW(dc.Handle(), text.c_str(), static_cast<int>(text.size()), &extent, format | DT_CALCRECT);
  return {extent.right, extent.bottom};
}

int PixelsPerInch() { return GetDeviceCaps(ScreenCompatibleDC().Get(), LOGPIXELSY); }

int TextHeight(HFONT font) {
  const TMeasuringDC dc(font);
  TEXTMETRICW metrics;
  GetTextMetricsW(dc.Handle(), &metrics);
  return metrics.tmHeight;
}

// The average is rounded to the nearest pixel, as the system rounds it.
SIZE DialogBaseUnits(HFONT font) {
  const SIZE letters = TextExtent(font, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", DT_SINGLELINE);
  return {(letters.cx / 26 + 1) / 2, TextHeight(font)};
}
