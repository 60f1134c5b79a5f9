#include "ui/speed_button.h"

#include <windowsx.h>

TControl::TWindowClass TSpeedButton::WindowClass() const { return {L"BUTTON", BS_PUSHBUTTON, 0}; }

// The button's own procedure takes the focus when the mouse presses it; the press is handled here
// instead, and the button only draws itself pressed or released. The rest, hovering and drawing
// among it, is the button's own.
LRESULT TSpeedButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetCapture(Handle());
      SetPressed(true);
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() != Handle()) break;
      SetPressed(CursorInside(lParam));
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() != Handle()) break;
      ReleaseCapture();  // sends WM_CAPTURECHANGED, which releases the button
      if (CursorInside(lParam)) Click();
      return 0;
    case WM_CAPTURECHANGED:
      SetPressed(false);
      break;
    case BM_CLICK:
      Click();
      return 0;
  }
  return DefaultMessage(message, wParam, lParam);
}

void TSpeedButton::SetPressed(bool pressed) { SendMessageW(Handle(), BM_SETSTATE, pressed, 0); }

bool TSpeedButton::CursorInside(LPARAM lParam) const {
  RECT client;
  GetClientRect(Handle(), &client);
  const POINT cursor = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return PtInRect(&client, cursor) != FALSE;
}

// Reports the click the way a push button does, so the form dispatches every click alike.
void TSpeedButton::Click() {
  SendMessageW(GetParent(Handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Handle()), BN_CLICKED),
               reinterpret_cast<LPARAM>(Handle()));
}
