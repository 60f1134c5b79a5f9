#pragma once

#include "ui/control.h"
#include "ui/live_region.h"

// A static text. "&" in it marks the next letter as the mnemonic of the control after it, and "&&"
// shows one "&". An auto-sized label takes the size of its text with its left and top edges kept;
// a fixed one shows one line, centred in its height and cut off at its edges.
//
// A live label is one whose changes screen readers read out as they happen, without the user
// going there: a status line.
//
// A label of a colour of its own shows it only outside a high-contrast theme: in one, its text is
// in the theme's text colour, as every other text, from the moment the theme is turned on.
class TLabel : public TControl {
 public:
  enum class TSizing { AutoSize, Fixed };
  enum class TAlignment { Left, Center };
  enum class TLive { Off, Polite };

  TLabel() = default;
  TLabel(TSizing sizing, TAlignment alignment, COLORREF color, TLive live);

  std::optional<LRESULT> Reflected(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  TWindowClass WindowClass() const override;
  SIZE InitialSize(SIZE scaled, HFONT font, const std::wstring& text) const override;
  void TextChanged() override;

 private:
  void FitToText();
  static SIZE TextSize(HFONT font, std::wstring text);

  TSizing sizing_ = TSizing::AutoSize;
  TAlignment alignment_ = TAlignment::Left;
  std::optional<COLORREF> color_;  // the system's text colour when empty, or in high contrast
  TLive live_ = TLive::Off;
  TLiveRegion liveRegion_;
};
