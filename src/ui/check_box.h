#pragma once

#include "ui/control.h"

// A check box that ticks and unticks itself when clicked.
class TCheckBox : public TControl {
 public:
  bool Checked() const;

 protected:
  TWindowClass WindowClass() const override;
};
