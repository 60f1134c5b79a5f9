#include "ui/label.h"

#include "ui/text_extent.h"

TLabel::TLabel(TSizing sizing, TAlignment alignment, COLORREF color, TLive live)
    : sizing_(sizing), alignment_(alignment), color_(color), live_(live) {}

// Screen readers know a static of a text style as static text. The system's static wraps a long
// text onto lines that a fixed height would show in part; centring the image keeps a text on one
// line, which DrawText cuts at both edges when it is centred and too long.
TControl::TWindowClass TLabel::WindowClass() const {
  const DWORD alignment = alignment_ == TAlignment::Center ? SS_CENTER : SS_LEFT;
  return {"STATIC", alignment | (sizing_ == TSizing::Fixed ? SS_CENTERIMAGE : 0), 0};
}

void TLabel::Created() { FitToText(); }

void TLabel::TextChanged() {
  FitToText();
  if (live_ == TLive::Polite) liveRegion_.Changed(Handle());
}

// An auto-sized label keeps its left and top edges and takes the size of its text; an empty text
// is measured as a space so that the label keeps the height of a line.
void TLabel::FitToText() {
  if (sizing_ != TSizing::AutoSize) return;
  std::string text = Text();
  if (text.empty() || text == "&") text += ' ';
  const SIZE extent = TextExtent(reinterpret_cast<HFONT>(SendMessageA(Handle(), WM_GETFONT, 0, 0)), text, DT_EXPANDTABS);
  SetWindowPos(Handle(), nullptr, 0, 0, extent.cx, extent.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The static draws itself in the colours that its form gives it here.
std::optional<LRESULT> TLabel::Reflected(UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_CTLCOLORSTATIC || !color_) return std::nullopt;
  const auto dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, *color_);
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}
