#pragma once

#include "ui/control.h"

// A static text. "&" in it marks the next letter as the mnemonic of the control after it, and "&&"
// shows one "&". An auto-sized label takes the size of its text with its left and top edges kept;
// a fixed one shows one line, centred in its height and cut off at its edges.
class TLabel : public TControl {
 public:
  enum class TSizing { AutoSize, Fixed };
  enum class TAlignment { Left, Center };

  TLabel() = default;
  TLabel(TSizing sizing, TAlignment alignment, COLORREF color);

  void SetText(const std::string& text) override;
  std::optional<LRESULT> Reflected(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  TWindowClass WindowClass() const override;
  void Created() override;

 private:
  void FitToText();

  TSizing sizing_ = TSizing::AutoSize;
  TAlignment alignment_ = TAlignment::Left;
  std::optional<COLORREF> color_;  // the system's text colour when empty
};
