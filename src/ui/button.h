#pragma once

#include "ui/control.h"

// A push button: a click, Space, or Enter while it holds the focus press it.
class TButton : public TControl {
 protected:
  TWindowClass WindowClass() const override;
};
