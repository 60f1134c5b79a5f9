#include "ui/bit_btn.h"

#include "ui/text_extent.h"

namespace {

const int kGlyphSize = 16;
const int kSpacing = 4;  // between the glyph and the caption
const COLORREF kTransparent = RGB(255, 0, 255);

}  // namespace

void TBitBtn::Created() {
  glyph_ = ImageList_LoadImageA(GetModuleHandleA(nullptr), glyphName_, kGlyphSize, 0, kTransparent, IMAGE_BITMAP,
                                LR_CREATEDIBSECTION);
  if (!glyph_) RaiseLastError(std::string("Cannot load the picture ") + glyphName_);
}

// The system draws the button's frame and background, themed or not; the button draws its glyph,
// caption and focus rectangle over them.
std::optional<LRESULT> TBitBtn::Reflected(UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_NOTIFY) return std::nullopt;
  const auto& draw = *reinterpret_cast<const NMCUSTOMDRAW*>(lParam);
  if (draw.hdr.code != NM_CUSTOMDRAW) return std::nullopt;
  if (draw.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
  DrawFace(draw);
  return CDRF_SKIPDEFAULT;
}

void TBitBtn::DrawFace(const NMCUSTOMDRAW& draw) {
  const HDC dc = draw.hdc;
  const RECT& face = draw.rc;
  const std::string caption = Text();
  const auto font = reinterpret_cast<HFONT>(SendMessageA(Handle(), WM_GETFONT, 0, 0));
  // Underlines and the focus rectangle may be hidden until the keyboard is used.
  const LRESULT cues = SendMessageA(Handle(), WM_QUERYUISTATE, 0, 0);
  const UINT textFormat = DT_SINGLELINE | DT_VCENTER | (cues & UISF_HIDEACCEL ? DT_HIDEPREFIX : 0);
  const int textWidth = TextExtent(font, caption, textFormat).cx;
  const int spacing = caption.empty() ? 0 : kSpacing;
  const int left = face.left + (face.right - face.left - (kGlyphSize + spacing + textWidth)) / 2;
  ImageList_Draw(glyph_, 0, dc, left, face.top + (face.bottom - face.top - kGlyphSize) / 2, ILD_TRANSPARENT);

  RECT text = {left + kGlyphSize + spacing, face.top, face.right, face.bottom};
  const HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text, textFormat);
  SelectObject(dc, oldFont);

  if ((draw.uItemState & CDIS_FOCUS) && !(cues & UISF_HIDEFOCUS)) {
    RECT focus = face;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}
