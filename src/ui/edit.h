#pragma once

#include "ui/control.h"

// A one-line edit box.
class TEdit : public TControl {
 public:
  enum class TEcho { Plain, Masked };

  TEdit() = default;
  explicit TEdit(TEcho echo) : echo_(echo) {}

  // Gives the keyboard focus to the box with its whole text selected, as tabbing into it does.
  void SetFocus();

 protected:
  TWindowClass WindowClass() const override;

 private:
  TEcho echo_ = TEcho::Plain;
};
