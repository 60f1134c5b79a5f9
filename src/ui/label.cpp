#include "ui/label.h"

#include "ui/text_extent.h"

TLabel::TLabel(TSizing sizing, TAlignment alignment, COLORREF color)
    : sizing_(sizing), alignment_(alignment), color_(color) {}

// A fixed label draws its text itself: the system's static wraps a long text onto lines that its
// height would show in part.
TControl::TWindowClass TLabel::WindowClass() const {
  return {"STATIC", static_cast<DWORD>(sizing_ == TSizing::Fixed ? SS_OWNERDRAW : SS_LEFT), 0};
}

void TLabel::Created() { FitToText(); }

void TLabel::SetText(const std::string& text) {
  TControl::SetText(text);
  FitToText();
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

std::optional<LRESULT> TLabel::Reflected(UINT message, LPARAM lParam) {
  if (message != WM_DRAWITEM) return std::nullopt;
  Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
  return TRUE;
}

void TLabel::Draw(const DRAWITEMSTRUCT& item) {
  const HDC dc = item.hDC;
  FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  const std::string text = Text();
  RECT bounds = item.rcItem;
  const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(Handle(), WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color_ ? *color_ : GetSysColor(COLOR_BTNTEXT));
  const UINT alignment = alignment_ == TAlignment::Center ? DT_CENTER : DT_LEFT;
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
            DT_SINGLELINE | DT_EXPANDTABS | alignment | (item.itemState & ODS_NOACCEL ? DT_HIDEPREFIX : 0));
  SelectObject(dc, oldFont);
}
