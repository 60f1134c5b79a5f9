#include "ui/message_box.h"

#include <algorithm>
#include <optional>

#include "system/system_error.h"
#include "ui/dialog.h"
#include "ui/dpi.h"
#include "ui/gdi_object.h"
#include "ui/text_extent.h"

namespace {

// The box is laid out in dialog units of its font, as the system's boxes and dialog templates are,
// so that it grows with the font at any setting of dots per inch. The OK button has the standard
// size of 50 by 14 units, 75 by 23 pixels at 96 dots per inch; the margins around the box and
// between the text and the button are the 7 units that the system's layout rules give a dialog.
const SIZE kButtonUnits = {50, 14};
const int kMarginUnits = 7;
// The id of the system message box's text, which screen readers and tests look for.
const int kTextId = 0xFFFF;
const UINT kTextFormat = DT_WORDBREAK | DT_EXPANDTABS;

// The font of the system's message boxes at that scale.
TGdiObject<HFONT> MessageFont(int dpi) {
  const NONCLIENTMETRICSW metrics = NonClientMetrics(dpi);
  return TGdiObject<HFONT>(
      Checked(CreateFontIndirectW(&metrics.lfMessageFont), "Cannot create the message box's font"));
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
  TMessageBox(const std::wstring& title, const std::wstring& text) : title_(title), text_(text) {}

  void ShowModal(HWND owner) {
    TEmptyDialogTemplate layout = {};
    layout.dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    Checked(DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &layout.dialog, owner, DialogProc,
                                    reinterpret_cast<LPARAM>(this)) != -1,
            "Cannot show the message box");
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_INITDIALOG:
        // At the scale of the monitor the box is made on, its owner's; centred on another monitor
        // of another scale, it is told of that one at once.
        KeepDialogLayout(Handle());
        LayOut(WindowDpi(Handle()));
        return FALSE;  // the focus is already on the button
      case kWmDpiChanged: {
        const RECT& placement = *reinterpret_cast<const RECT*>(lParam);
        LayOut(HIWORD(wParam), IsWindowVisible(Handle()) ? std::optional(POINT{placement.left, placement.top})
                                                         : std::nullopt);
        return TRUE;
      }
      case WM_COMMAND:
        // Enter presses OK; Esc and the close box arrive as IDCANCEL.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(Handle(), IDOK);
        return TRUE;
    }
    return DefaultMessage(message, wParam, lParam);
  }

 private:
  HWND AddChild(const wchar_t* windowClass, const wchar_t* text, DWORD style, int id, RECT bounds) {
    const HWND child = CreateStandardWindow({windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, bounds.left,
                                             bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                                             Handle(), id});
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    return child;
  }

  // Dialog units across and down, in pixels.
  SIZE Units(int across, int down) const {
    return {MulDiv(across, baseUnits_.cx, 4), MulDiv(down, baseUnits_.cy, 8)};
  }

  // Lays the box out anew at that scale: centred on the screen while it is being made, else where
  // the system places it.
  void LayOut(int dpi, std::optional<POINT> place = std::nullopt) {
    for (const int id : {kTextId, IDOK})
      if (const HWND child = GetDlgItem(Handle(), id)) DestroyWindow(child);
    font_ = MessageFont(dpi);
    baseUnits_ = DialogBaseUnits(font_.Get());
    SetWindowTextW(Handle(), title_.c_str());
    const SIZE margin = Units(kMarginUnits, kMarginUnits);
    const SIZE button = Units(kButtonUnits.cx, kButtonUnits.cy);
    const SIZE text = TextExtent(font_.Get(), text_, kTextFormat, GetSystemMetrics(SM_CXSCREEN) / 2);
    const int clientWidth = std::max<int>(text.cx, button.cx) + 2 * margin.cx;
    const int buttonTop = margin.cy + text.cy + margin.cy;
    const int clientHeight = buttonTop + button.cy + margin.cy;
    AddChild(L"STATIC", text_.c_str(), SS_LEFT, kTextId,
             {margin.cx, margin.cy, margin.cx + text.cx, margin.cy + text.cy});
    const int buttonLeft = (clientWidth - button.cx) / 2;
    AddChild(L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK,
             {buttonLeft, buttonTop, buttonLeft + button.cx, buttonTop + button.cy});
    const SIZE frame = FrameSize({clientWidth, clientHeight}, GetWindowLongW(Handle(), GWL_STYLE),
                                 GetWindowLongW(Handle(), GWL_EXSTYLE), dpi);
    if (!place) {
      place = POINT{(GetSystemMetrics(SM_CXSCREEN) - frame.cx) / 2, (GetSystemMetrics(SM_CYSCREEN) - frame.cy) / 2};
    }
    SetWindowPos(Handle(), nullptr, place->x, place->y, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // The button made last: a change of scale while the box moved made it anew.
    SetFocus(GetDlgItem(Handle(), IDOK));
  }

  const std::wstring& title_;
  const std::wstring& text_;
  TGdiObject<HFONT> font_;
  SIZE baseUnits_ = {};
};

}  // namespace

void ShowMessage(HWND owner, const std::wstring& title, const std::wstring& text) {
  TMessageBox(title, text).ShowModal(owner);
}

HWND BoxOwner(HWND window) { return IsWindowVisible(window) ? window : nullptr; }
