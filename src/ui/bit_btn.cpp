#include "ui/bit_btn.h"

#include <cstdlib>

#include "system/ansi.h"
#include "system/system_error.h"
#include "ui/form.h"
#include "ui/text_extent.h"

namespace {

const int kGlyphSizes[] = {16, 24, 32};  // of the pictures; the first at the design's text height
const int kSpacing = 4;
const COLORREF kTransparent = RGB(255, 0, 255);

int NearestGlyphSize(int size) {
  int nearest = kGlyphSizes[0];
  for (const int glyphSize : kGlyphSizes)
    if (std::abs(glyphSize - size) < std::abs(nearest - size)) nearest = glyphSize;
  return nearest;
}

}  // namespace

// The glyph and its spacing grow with the form's font, as its controls do.
void TBitBtn::LoadGlyph(const TForm& form) {
  glyphSize_ = NearestGlyphSize(form.Scaled(kGlyphSizes[0]));
  spacing_ = form.Scaled(kSpacing);
  // Resource names are ASCII. (std::to_wstring would bring the C library's wide formatted printing,
  // a third of the exe.)
  const std::string shownName = Utf8FromWide(glyphName_) + std::to_string(glyphSize_);
  const std::wstring name(shownName.begin(), shownName.end());
  const TGdiObject<HBITMAP> picture(
      Checked(static_cast<HBITMAP>(
                  LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)),
              "Cannot load the picture ", shownName));
  // The image list holds the picture in 24-bit colour whatever the depth it is stored in.
  glyph_.Reset(Checked(ImageListCreate(glyphSize_, glyphSize_, ILC_COLOR24 | ILC_MASK, 1, 0),
                       "Cannot make the glyph's image list ", shownName));
  Checked(ImageListAddMasked(glyph_.Get(), picture.Get(), kTransparent) >= 0, "Cannot add the picture ", shownName);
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
  const std::wstring caption = Text();
  const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  // Underlines and the focus rectangle may be hidden until the keyboard is used.
  const LRESULT cues = SendMessageW(Handle(), WM_QUERYUISTATE, 0, 0);
  const UINT textFormat = DT_SINGLELINE | DT_VCENTER | (cues & UISF_HIDEACCEL ? DT_HIDEPREFIX : 0);
  const int textWidth = TextExtent(font, caption, textFormat).cx;
  const int spacing = caption.empty() ? 0 : spacing_;
  const int left = face.left + (face.right - face.left - (glyphSize_ + spacing + textWidth)) / 2;
  ImageListDraw(glyph_.Get(), 0, dc, left, face.top + (face.bottom - face.top - glyphSize_) / 2, ILD_TRANSPARENT);

  RECT text = {left + glyphSize_ + spacing, face.top, face.right, face.bottom};
  const HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, textFormat);
  SelectObject(dc, oldFont);

  if ((draw.uItemState & CDIS_FOCUS) && !(cues & UISF_HIDEFOCUS)) {
    RECT focus = face;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}
