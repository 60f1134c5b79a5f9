#include "ui/message_box.h"

#include <algorithm>

#include "ui/dialog.h"
#include "ui/owned.h"
#include "ui/system_error.h"
#include "ui/text_extent.h"

namespace {

const int kMargin = 12;
const int kButtonWidth = 75;
const int kButtonHeight = 23;
// The id of the system message box's text, which screen readers and tests look for.
const int kTextId = 0xFFFF;
const UINT kTextFormat = DT_WORDBREAK | DT_EXPANDTABS;

// The font of the system's message boxes.
TGdiObject<HFONT> MessageFont() {
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return TGdiObject<HFONT>(
      Checked(CreateFontIndirectA(&metrics.lfMessageFont), "Cannot create the message box's font"));
}

// A dialog without controls, caption or menu: the box lays itself out in WM_INITDIALOG.
struct alignas(DWORD) TEmptyDialogTemplate {
  DLGTEMPLATE dialog;
  WORD menu;
  WORD windowClass;
  WORD title;
};

class TMessageBox : public TDialog {
 public:
  TMessageBox(const std::string& title, const std::string& text) : title_(title), text_(text) {}

  void ShowModal(HWND owner) {
    TEmptyDialogTemplate layout = {};
    layout.dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    Checked(DialogBoxIndirectParamA(GetModuleHandleA(nullptr), &layout.dialog, owner, DialogProc,
                                    reinterpret_cast<LPARAM>(this)) != -1,
            "Cannot show the message box");
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_INITDIALOG:
        LayOut();
        return FALSE;  // the focus is already on the button
      case WM_COMMAND:
        // Enter presses OK; Esc and the close box arrive as IDCANCEL.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(Handle(), IDOK);
        return TRUE;
    }
    return DefaultMessage(message, wParam, lParam);
  }

 private:
  HWND AddChild(const char* windowClass, const char* text, DWORD style, int id, RECT bounds) {
    const HWND child = CreateStandardWindow({windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, bounds.left,
                                             bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                                             Handle(), id});
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    return child;
  }

  void LayOut() {
    SetWindowTextA(Handle(), title_.c_str());
    const SIZE text = TextExtent(font_.Get(), text_, kTextFormat, GetSystemMetrics(SM_CXSCREEN) / 2);
    const int clientWidth = std::max<int>(text.cx, kButtonWidth) + 2 * kMargin;
    const int buttonTop = kMargin + text.cy + kMargin;
    const int clientHeight = buttonTop + kButtonHeight + kMargin;
    AddChild("STATIC", text_.c_str(), SS_LEFT, kTextId, {kMargin, kMargin, kMargin + text.cx, kMargin + text.cy});
    const int buttonLeft = (clientWidth - kButtonWidth) / 2;
    const HWND ok = AddChild("BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK,
                             {buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight});
    RECT frame = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, GetWindowLongA(Handle(), GWL_STYLE), FALSE, GetWindowLongA(Handle(), GWL_EXSTYLE));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(Handle(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER);
    SetFocus(ok);
  }

  const std::string& title_;
  const std::string& text_;
  const TGdiObject<HFONT> font_ = MessageFont();
};

}  // namespace

void ShowMessage(HWND owner, const std::string& title, const std::string& text) {
  TMessageBox(title, text).ShowModal(owner);
}
