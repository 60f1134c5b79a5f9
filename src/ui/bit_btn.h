#pragma once

#include <windows.h>
#include <commctrl.h>

#include "ui/button.h"

// A push button with a picture: a 16 x 16 glyph stands left of the caption, 4 pixels from it, and
// the pair is centred on the button. Magenta pixels of the glyph are transparent.
class TBitBtn : public TButton {
 public:
  // The glyph is the bitmap resource of that name.
  explicit TBitBtn(const char* glyphName) : glyphName_(glyphName) {}

  std::optional<LRESULT> Reflected(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void Created() override;

 private:
  void DrawFace(const NMCUSTOMDRAW& draw);

  const char* glyphName_;
  HIMAGELIST glyph_ = nullptr;
};
