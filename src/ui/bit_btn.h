#pragma once

#include <windows.h>
#include <commctrl.h>

#include "system/owned.h"
#include "ui/button.h"
#include "ui/common_controls.h"

// A push button with a picture: a glyph stands left of the caption, 4 pixels from it, and the pair
// is centred on the button. The glyph is 16 x 16 at the design's text height and grows with the
// button's font, as the gap does; magenta pixels of the glyph are transparent.
class TBitBtn : public TButton {
 public:
  // The glyph is drawn in sizes of 16, 24 and 32 pixels, the bitmap resources of that name
  // followed by the size ("APPLY16"); the button shows the one nearest to its scaled size, as it
  // is drawn, since a stretched picture blurs.
  explicit TBitBtn(const wchar_t* glyphName) : glyphName_(glyphName) {}

  std::optional<LRESULT> Reflected(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void Created(const TForm& form) override { LoadGlyph(form); }
  void Rescaled(const TForm& form) override { LoadGlyph(form); }

 private:
  // The picture and the spacing for the form's scale.
  void LoadGlyph(const TForm& form);
  void DrawFace(const NMCUSTOMDRAW& draw);

  const wchar_t* glyphName_;
  TOwned<HIMAGELIST, ImageListDestroy> glyph_;
  int glyphSize_ = 0;
  int spacing_ = 0;  // between the glyph and the caption
};
