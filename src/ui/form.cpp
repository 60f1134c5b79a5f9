#include "ui/form.h"

#include <utility>

#include "system/system_error.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/dpi.h"
#include "ui/dropped_files.h"
#include "ui/message_box.h"
#include "ui/text_extent.h"

namespace {

// A tool window's caption shows no minimise box; the style lets the taskbar minimise the main form.
const DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
const DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT;
// The application's icon, which the main form's taskbar entry shows.
const wchar_t* const kApplicationIcon = MAKEINTRESOURCEW(1);
// The system's dialog font, Tahoma on Windows 2000 and later and under Wine, whatever the system's
// language: an outline font with Latin, Cyrillic and Greek letters, and the Far East's scripts
// through the system's font links. MS Sans Serif is a bitmap font of the system's code page alone:
// on a Western system it has no Cyrillic, and the window's Russian would show as boxes. ("MS Shell
// Dlg", without the 2, is the Far East's own fonts on their systems: under Wine without them, a
// fallback that has no Cyrillic either.)
const wchar_t kFontFace[] = L"MS Shell Dlg 2";

// The dialog font at 8 points: -11 pixels at 96 dots per inch, more at a higher setting.
TGdiObject<HFONT> CreateFormFont(int dpi) {
  const int height = -MulDiv(8, dpi, 72);
  return TGdiObject<HFONT>(Checked(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                               DEFAULT_PITCH | FF_DONTCARE, kFontFace),
                                   "Cannot create the font MS Shell Dlg 2"));
}

}  // namespace

TForm::TForm(const wchar_t* className, std::wstring caption, int clientWidth, int clientHeight)
    : className_(className), caption_(std::move(caption)), clientWidth_(clientWidth), clientHeight_(clientHeight) {}

void TForm::Create(const TApplication& application) {
  application_ = &application;
  // One font for the form and all its controls, at the screen's scale: where the system chooses
  // the window's place, its monitor is known only once it is made.
  dpi_ = PixelsPerInch();
  font_ = CreateFormFont(dpi_);
  textHeight_ = TextHeight(font_.Get());
  // A tool window has no taskbar entry of its own unless it asks for one.
  const HWND mainForm = application.MainFormHandle();
  // A form that takes drops says so by its style, which asks for no library; the shell library
  // that reads a drop is loaded when the first one comes.
  exStyle_ = kExStyle | (mainForm ? 0 : WS_EX_APPWINDOW) | (OnDropFiles ? WS_EX_ACCEPTFILES : 0);
  const SIZE frame = FrameSizeAt(dpi_);
  CreateHandle({className_, caption_.c_str(), kStyle, exStyle_, CW_USEDEFAULT, CW_USEDEFAULT, frame.cx, frame.cy,
                mainForm, 0},
               reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), kApplicationIcon);
  if (OnDropFiles) LetDropsThrough(Handle());
  CreateControls();
  // Made on a monitor of another scale than the screen's: laid out again for it, where it stands.
  if (const int dpi = WindowDpi(Handle()); dpi != dpi_) {
    RECT placement;
    GetWindowRect(Handle(), &placement);
    ChangeScale(dpi, placement);
  }
}

void TForm::AddControl(TControl& control) { controls_.push_back({control.Handle(), &control}); }

void TForm::ShowMessage(const std::wstring& text) const {
  ::ShowMessage(BoxOwner(Handle()), application_->Title(), text);
}

// Windows gives the foreground only to the program that had the last input, which after a drag is
// the file manager: then the taskbar button flashes until the user comes to the window.
void TForm::BringToFront() const {
  if (SetForegroundWindow(Handle())) return;
  FLASHWINFO flash = {sizeof flash, Handle(), FLASHW_TRAY | FLASHW_TIMERNOFG, 0, 0};
  FlashWindowEx(&flash);
}

// An inactive form gives the focus back on activation to the control that held it last: this one.
void TForm::SetActiveControl(TControl& control) {
  if (GetActiveWindow() == Handle()) {
    control.SetFocus();
    return;
  }
  control.SelectAll();
  focusToRestore_ = control.Handle();
}

TBounds TForm::Scaled(const TBounds& design) const {
  return {Scaled(design.left), Scaled(design.top), Scaled(design.width), Scaled(design.height)};
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Enter and Esc arrive as IDOK and IDCANCEL when no push button holds the focus: the form has
      // no default and no cancel button, so they press nothing.
      if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
        TControl* control = FindControl(reinterpret_cast<HWND>(lParam));
        if (control && control->OnClick) control->OnClick();
      }
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_NOTIFY: {
      // Passed on to the control they are about.
      const HWND source = message == WM_CTLCOLORSTATIC ? reinterpret_cast<HWND>(lParam)
                                                       : reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
      if (TControl* control = FindControl(source))
        if (const std::optional<LRESULT> result = control->Reflected(message, wParam, lParam)) return *result;
      break;
    }
    case WM_NEXTDLGCTL:
      // A label's mnemonic arrives this way: first the label, then on to the control after it.
      if (const HWND target = lParam ? reinterpret_cast<HWND>(wParam)
                                     : GetNextDlgTabItem(Handle(), GetFocus(), wParam != 0))
        TControl::FocusControl(target);
      return 0;
    case DM_GETDEFID:
      // Enter presses the push button that holds the focus, and nothing else.
      if (const int id = FocusedPushButtonId()) return MAKELRESULT(id, DC_HASDEFID);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        KeepFocus();
        break;
      }
      // Activated and not minimised: the focus goes straight to its control, as a dialog's does,
      // rather than to the form and on from there. Minimised, the form keeps it until restored.
      if (!HIWORD(wParam) && IsWindowVisible(Handle())) {
        RestoreFocus();
        return 0;
      }
      break;
    case WM_SIZE:
      // A window minimised while active may stay active, and its focus is moved when it is restored.
      if (wParam == SIZE_MINIMIZED) KeepFocus();
      break;
    case WM_SETFOCUS:
      // Restored while active, or given the focus some other way: it goes on to its control.
      RestoreFocus();
      return 0;
    case WM_PARENTNOTIFY:
      // A control's window destroyed while the form stays: the control is the form's no more.
      if (LOWORD(wParam) == WM_DESTROY)
        std::erase_if(controls_, [&](const TChild& child) { return child.window == reinterpret_cast<HWND>(lParam); });
      break;
    case WM_DROPFILES:
      DropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_DESTROY:
      application_->FormDestroyed(*this);
      return 0;
    case WM_NCCREATE:
      ScaleNonClientArea(Handle());
      break;
    case kWmGetDpiScaledSize:
      // Asked before a change of scale, so that the rectangle the system then suggests has the size
      // of the form's own rule rather than the old size times the ratio of the scales.
      *reinterpret_cast<SIZE*>(lParam) = FrameSizeAt(static_cast<int>(wParam));
      return TRUE;
    case kWmDpiChanged:
      ChangeScale(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_SYSCOLORCHANGE:
      ColoursChanged();
      break;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETHIGHCONTRAST) ColoursChanged();
      break;
  }
  return DefaultMessage(message, wParam, lParam);
}

SIZE TForm::FrameSizeAt(int dpi) const {
  const int textHeight = dpi == dpi_ ? textHeight_ : TextHeight(CreateFormFont(dpi).Get());
  return FrameSize({ScaledBy(clientWidth_, textHeight), ScaledBy(clientHeight_, textHeight)}, kStyle, exStyle_, dpi);
}

// Every size comes from the design numbers and the new font, never from the old sizes, so that
// changes back and forth leave the window as it was.
void TForm::ChangeScale(int dpi, const RECT& placement) {
  // The controls let go of the old font before it is freed.
  const TGdiObject<HFONT> oldFont = std::exchange(font_, CreateFormFont(dpi));
  dpi_ = dpi;
  textHeight_ = TextHeight(font_.Get());
  for (const TChild& child : controls_) child.control->ScaleChanged(*this);
  SetWindowPos(Handle(), nullptr, placement.left, placement.top, placement.right - placement.left,
               placement.bottom - placement.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // A frame of another size than the one the system suggested for (a system that suggests the old
  // size times the ratio, or one that keeps the caption at the screen's scale) is made up for.
  RECT client;
  GetClientRect(Handle(), &client);
  const SIZE missing = {Scaled(clientWidth_) - client.right, Scaled(clientHeight_) - client.bottom};
  if (missing.cx || missing.cy)
    SetWindowPos(Handle(), nullptr, 0, 0, placement.right - placement.left + missing.cx,
                 placement.bottom - placement.top + missing.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // A control repaints only what its new size uncovers: all of it is painted again, in its new font.
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The common controls learn of new colours from their top-level window, which is told.
void TForm::ColoursChanged() const {
  for (const TChild& child : controls_) SendMessageW(child.window, WM_SYSCOLORCHANGE, 0, 0);
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TForm::KeepFocus() {
  const HWND focus = GetFocus();
  if (focus && IsChild(Handle(), focus)) focusToRestore_ = focus;
}

// To the control that last held the focus, while it is still in the form, visible and enabled (as
// the dialog manager judges a control that can take the focus), or else to the first one in tab
// order.
void TForm::RestoreFocus() {
  const bool canTakeFocus =
      focusToRestore_ && IsChild(Handle(), focusToRestore_) &&
      (GetWindowLongW(focusToRestore_, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
  SetFocus(canTakeFocus ? focusToRestore_ : GetNextDlgTabItem(Handle(), nullptr, FALSE));
}

TControl* TForm::FindControl(HWND window) const {
  for (const TChild& child : controls_)
    if (child.window == window) return child.control;
  return nullptr;
}

// A drop is read, and given back to the system, even when the form takes none: while a modal box
// is open, the form takes no input, and a handler must not run beneath the box.
void TForm::DropFiles(HDROP drop) {
  const TDroppedFiles dropped = ReadDroppedFiles(drop);
  if (!IsWindowEnabled(Handle())) return;
  const HWND under = ChildWindowFromPointEx(Handle(), dropped.point, CWP_SKIPINVISIBLE);
  OnDropFiles(dropped.names, FindControl(under));
}

int TForm::FocusedPushButtonId() const {
  const HWND focus = GetFocus();
  if (!focus || !IsChild(Handle(), focus)) return 0;
  const LRESULT code = SendMessageW(focus, WM_GETDLGCODE, 0, 0);
  return code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON) ? GetDlgCtrlID(focus) : 0;
}
