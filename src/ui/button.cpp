#include "ui/button.h"

TControl::TWindowClass TButton::WindowClass() const { return {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0}; }
