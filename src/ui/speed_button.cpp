#include "ui/speed_button.h"

#include <windowsx.h>

#include "ui/window_class.h"

namespace {

const char kClassName[] = "TSpeedButton";

}  // namespace

TControl::TWindowClass TSpeedButton::WindowClass() const {
  RegisterWindowClass(kClassName, ObjectWindowProc<TSpeedButton>);
  return {kClassName, 0, 0};
}

// Messages that arrive while the window is being created go to the default procedure; the rest
// come once Create has returned, when Handle() is known.
LRESULT TSpeedButton::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
      InvalidateRect(window, nullptr, TRUE);
      return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetCapture(window);
      SetPressed(true);
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() == window) SetPressed(CursorInside(lParam));
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() != window) return 0;
      ReleaseCapture();  // sends WM_CAPTURECHANGED, which releases the button
      if (CursorInside(lParam)) Click();
      return 0;
    case WM_CAPTURECHANGED:
      SetPressed(false);
      return 0;
    case BM_CLICK:
      Click();
      return 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;  // the dialog manager neither tabs to it nor presses it with keys
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void TSpeedButton::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(Handle(), &paint);
  RECT face;
  GetClientRect(Handle(), &face);
  DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed_ ? DFCS_PUSHED : 0));
  if (pressed_) OffsetRect(&face, 1, 1);
  const std::string caption = Text();
  const HGDIOBJ oldFont = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, oldFont);
  EndPaint(Handle(), &paint);
}

void TSpeedButton::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  InvalidateRect(Handle(), nullptr, TRUE);
}

bool TSpeedButton::CursorInside(LPARAM lParam) const {
  RECT client;
  GetClientRect(Handle(), &client);
  const POINT cursor = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return PtInRect(&client, cursor) != FALSE;
}

// Reports the click the way a push button does, so the form dispatches every click alike.
void TSpeedButton::Click() {
  SendMessageA(GetParent(Handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Handle()), BN_CLICKED),
               reinterpret_cast<LPARAM>(Handle()));
}
