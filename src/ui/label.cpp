#include "ui/label.h"

TLabel::TLabel(TSizing sizing, TAlignment alignment, COLORREF color) : sizing_(sizing), alignment_(alignment) {
  textColor_ = color;
}

TControl::TWindowClass TLabel::WindowClass() const {
  return {"STATIC", static_cast<DWORD>(alignment_ == TAlignment::Center ? SS_CENTER : SS_LEFT), 0};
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
  const HDC dc = GetDC(Handle());
  const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(Handle(), WM_GETFONT, 0, 0)));
  RECT extent = {0, 0, 0, 0};
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_EXPANDTABS);
  SelectObject(dc, oldFont);
  ReleaseDC(Handle(), dc);
  SetWindowPos(Handle(), nullptr, 0, 0, extent.right, extent.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
