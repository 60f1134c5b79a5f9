#pragma once

#include "ui/control.h"

// A one-line edit box, for a path or a password typed, pasted or chosen in any letters.
class TEdit : public TControl {
 public:
  enum class TEcho { Plain, Masked };

  TEdit() = default;
  explicit TEdit(TEcho echo) : echo_(echo) {}

 protected:
  TWindowClass WindowClass() const override;

 private:
  TEcho echo_ = TEcho::Plain;
};
