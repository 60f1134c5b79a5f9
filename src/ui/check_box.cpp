/*
 * Keeps no state of its own: the BUTTON window holds the tick.
 */
#include "ui/check_box.h"

TControl::TWindowClass TCheckBox::WindowClass() const { return {L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0}; }

bool TCheckBox::Checked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
