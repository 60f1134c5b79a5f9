#include "ui/label.h"

#include "ui/text_extent.h"

namespace {

// Asked at each painting, so that a theme turned on or off while the program runs shows at once.
bool HighContrast() {
  HIGHCONTRASTW highContrast = {};
  highContrast.cbSize = sizeof highContrast;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0) &&
         (highContrast.dwFlags & HCF_HIGHCONTRASTON);
}

}  // namespace

TLabel::TLabel(TSizing sizing, TAlignment alignment, COLORREF color, TLive live)
    : sizing_(sizing), alignment_(alignment), color_(color), live_(live) {}

// Screen readers know a static of a text style as static text. The system's static wraps a long
// text onto lines that a fixed height would show in part; centring the image keeps a text on one
// line, which DrawText cuts at both edges when it is centred and too long.
TControl::TWindowClass TLabel::WindowClass() const {
  const DWORD alignment = alignment_ == TAlignment::Center ? SS_CENTER : SS_LEFT;
  return {L"STATIC", alignment | (sizing_ == TSizing::Fixed ? SS_CENTERIMAGE : 0), 0};
}

// An auto-sized label is made at the size of its text, rather than resized just after.
SIZE TLabel::InitialSize(SIZE scaled, HFONT font, const std::wstring& text) const {
  return sizing_ == TSizing::AutoSize ? TextSize(font, text) : scaled;
}

void TLabel::TextChanged() {
  FitToText();
  if (live_ == TLive::Polite) liveRegion_.Changed(Handle());
}

// An auto-sized label keeps its left and top edges and takes the size of its text.
void TLabel::FitToText() {
  if (sizing_ != TSizing::AutoSize) return;
  const SIZE size = TextSize(reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)), Text());
  SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// An empty text is measured as a space, so that the label keeps the height of a line.
SIZE TLabel::TextSize(HFONT font, std::wstring text) {
  if (text.empty() || text == L"&") text += L' ';
  return TextExtent(font, text, DT_EXPANDTABS);
}

// The static draws itself in the colours that its form gives it here; left to the form, in the
// system's text colour on the button face.
std::optional<LRESULT> TLabel::Reflected(UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_CTLCOLORSTATIC || !color_ || HighContrast()) return std::nullopt;
  const auto dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, *color_);
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}
