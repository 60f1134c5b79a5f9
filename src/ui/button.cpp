/*
 * Makes the control a standard push button that Tab reaches.
 */
#include "ui/button.h"

TControl::TWindowClass TButton::WindowClass() const { return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0}; }
