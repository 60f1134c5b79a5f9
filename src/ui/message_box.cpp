#include "ui/message_box.h"

#include <windows.h>

#include <algorithm>

#include "ui/application.h"

namespace {

const int kMargin = 12;
const int kButtonWidth = 75;
const int kButtonHeight = 23;
// The id of the system message box's text, which screen readers and tests look for.
const int kTextId = 0xFFFF;

struct TMessageBoxState {
  const std::string& text;
  HFONT font;
};

HFONT CreateMessageFont() {
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return CreateFontIndirectA(&metrics.lfMessageFont);
}

SIZE MeasureText(HWND box, HFONT font, const std::string& text) {
  RECT extent = {0, 0, GetSystemMetrics(SM_CXSCREEN) / 2, 0};
  const HDC dc = GetDC(box);
  const HGDIOBJ oldFont = SelectObject(dc, font);
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
  SelectObject(dc, oldFont);
  ReleaseDC(box, dc);
  return {extent.right, extent.bottom};
}

HWND AddChild(HWND box, HFONT font, const char* windowClass, const char* text, DWORD style, int id, RECT bounds) {
  const HWND child = CreateWindowExA(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
                                     bounds.right - bounds.left, bounds.bottom - bounds.top, box,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                     nullptr);
  SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

void LayOut(HWND box, const TMessageBoxState& state) {
  SetWindowTextA(box, Application.Title().c_str());
  const SIZE text = MeasureText(box, state.font, state.text);
  const int clientWidth = std::max<int>(text.cx, kButtonWidth) + 2 * kMargin;
  const int buttonTop = kMargin + text.cy + kMargin;
  const int clientHeight = buttonTop + kButtonHeight + kMargin;
  AddChild(box, state.font, "STATIC", state.text.c_str(), SS_LEFT, kTextId,
           {kMargin, kMargin, kMargin + text.cx, kMargin + text.cy});
  const int buttonLeft = (clientWidth - kButtonWidth) / 2;
  const HWND ok = AddChild(box, state.font, "BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK,
                           {buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight});
  RECT frame = {0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, GetWindowLongA(box, GWL_STYLE), FALSE, GetWindowLongA(box, GWL_EXSTYLE));
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  SetWindowPos(box, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
               width, height, SWP_NOZORDER);
  SetFocus(ok);
}

INT_PTR CALLBACK DialogProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      LayOut(box, *reinterpret_cast<const TMessageBoxState*>(lParam));
      return FALSE;  // the focus is already on the button
    case WM_COMMAND:
      // Enter presses OK; Esc and the close box arrive as IDCANCEL.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(box, IDOK);
      return TRUE;
  }
  return FALSE;
}

// A dialog without controls, caption or menu: the box lays itself out in WM_INITDIALOG.
struct alignas(DWORD) TEmptyDialogTemplate {
  DLGTEMPLATE dialog;
  WORD menu;
  WORD windowClass;
  WORD title;
};

}  // namespace

void ShowMessage(const std::string& text) {
  TEmptyDialogTemplate layout = {};
  layout.dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  const TMessageBoxState state = {text, CreateMessageFont()};
  DialogBoxIndirectParamA(GetModuleHandleA(nullptr), &layout.dialog, Application.MainFormHandle(), DialogProc,
                          reinterpret_cast<LPARAM>(&state));
  DeleteObject(state.font);
}
