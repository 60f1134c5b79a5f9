#include "ui/text_extent.h"

namespace {

// A screen device context with the font selected, for measuring.
class TMeasuringDC {
 public:
  explicit TMeasuringDC(HFONT font) : dc_(GetDC(nullptr)), oldFont_(SelectObject(dc_, font)) {}
  ~TMeasuringDC() {
    SelectObject(dc_, oldFont_);
    ReleaseDC(nullptr, dc_);
  }
  TMeasuringDC(const TMeasuringDC&) = delete;
  TMeasuringDC& operator=(const TMeasuringDC&) = delete;
  HDC Handle() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ oldFont_;
};

}  // namespace

SIZE TextExtent(HFONT font, const std::string& text, UINT format, int width) {
  const TMeasuringDC dc(font);
  RECT extent = {0, 0, width, 0};
  DrawTextA(dc.Handle(), text.c_str(), static_cast<int>(text.size()), &extent, format | DT_CALCRECT);
  return {extent.right, extent.bottom};
}

int TextHeight(HFONT font) {
  const TMeasuringDC dc(font);
  TEXTMETRICA metrics;
  GetTextMetricsA(dc.Handle(), &metrics);
  return metrics.tmHeight;
}
