#include "ui/speed_button.h"

#include <windowsx.h>

namespace {

const char kClassName[] = "TSpeedButton";

}  // namespace

TControl::TWindowClass TSpeedButton::WindowClass() const {
  static const ATOM registered = [] {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass);
  }();
  (void)registered;
  return {kClassName, 0, 0};
}

LRESULT CALLBACK TSpeedButton::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* button = static_cast<TSpeedButton*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    button->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(button));
  }
  auto* button = reinterpret_cast<TSpeedButton*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return button ? button->HandleMessage(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT TSpeedButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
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
      const LRESULT result = DefWindowProcA(window_, message, wParam, lParam);
      InvalidateRect(window_, nullptr, TRUE);
      return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetCapture(window_);
      SetPressed(true);
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() == window_) SetPressed(CursorInside(lParam));
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() != window_) return 0;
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
  return DefWindowProcA(window_, message, wParam, lParam);
}

void TSpeedButton::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  RECT face;
  GetClientRect(window_, &face);
  DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed_ ? DFCS_PUSHED : 0));
  if (pressed_) OffsetRect(&face, 1, 1);
  const std::string caption = Text();
  const HGDIOBJ oldFont = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, oldFont);
  EndPaint(window_, &paint);
}

void TSpeedButton::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  InvalidateRect(window_, nullptr, TRUE);
}

bool TSpeedButton::CursorInside(LPARAM lParam) const {
  RECT client;
  GetClientRect(window_, &client);
  const POINT cursor = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return PtInRect(&client, cursor) != FALSE;
}

// Reports the click the way a push button does, so the form dispatches every click alike.
void TSpeedButton::Click() {
  SendMessageA(GetParent(window_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), BN_CLICKED),
               reinterpret_cast<LPARAM>(window_));
}
