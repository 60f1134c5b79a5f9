#pragma once

#include "ui/control.h"

// A static text. "&" in it marks the next letter as the mnemonic of the control after it.
class TLabel : public TControl {
 public:
  enum class TSizing { AutoSize, Fixed };
  enum class TAlignment { Left, Center };

  TLabel() = default;
  TLabel(TSizing sizing, TAlignment alignment, COLORREF color);

  void SetText(const std::string& text) override;

 protected:
  TWindowClass WindowClass() const override;
  void Created() override;

 private:
  void FitToText();

  TSizing sizing_ = TSizing::AutoSize;
  TAlignment alignment_ = TAlignment::Left;
};
