#include "ui/control.h"

#include "ui/common_controls.h"
#include "ui/form.h"

namespace {

// The subclass's id in the control's chain: one per procedure and window.
const UINT_PTR kSubclassId = 1;

}  // namespace

// The object goes; the window, its parent's, stays without it.
TControl::~TControl() {
  if (subclassed_) Unbind();
}

void TControl::Create(TForm& form, int id, TBounds bounds, const std::wstring& text) {
  design_ = bounds;
  const TWindowClass windowClass = WindowClass();
  const TBounds placed = Placed(form, text);
  const DWORD group = StartsGroup(form.LastControl()) ? WS_GROUP : 0;
  Attach(CreateStandardWindow({windowClass.name, text.c_str(), WS_CHILD | WS_VISIBLE | group | windowClass.style,
                               windowClass.exStyle, placed.left, placed.top, placed.width, placed.height,
                               form.Handle(), id}));
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(form.Font()), FALSE);
  form.AddControl(*this);
  Created(form);
}

TBounds TControl::Placed(const TForm& form, const std::wstring& text) const {
  const TBounds scaled = form.Scaled(design_);
  const SIZE size = InitialSize({scaled.width, scaled.height}, form.Font(), text);
  return {scaled.left, scaled.top, size.cx, size.cy};
}

void TControl::ScaleChanged(const TForm& form) {
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(form.Font()), FALSE);
  const TBounds placed = Placed(form, Text());
  SetWindowPos(Handle(), nullptr, placed.left, placed.top, placed.width, placed.height, SWP_NOZORDER | SWP_NOACTIVATE);
  Rescaled(form);
}

// The dialog manager's arrow keys move the focus within a group of controls, from one with
// WS_GROUP to the next one with it, coming round at its ends, and to every visible and enabled
// control of it, tab stop or not. A control that stands alone is kept out of its neighbours'
// groups by starting a group of its own, which the control after it ends.
bool TControl::StartsGroup(const TControl* previous) const {
  return !previous || StandsAlone() || previous->StandsAlone();
}

std::wstring TControl::Text() const {
  std::wstring text(GetWindowTextLengthW(Handle()), L'\0');
  text.resize(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

void TControl::FocusControl(HWND control) {
  SelectAll(control);
  ::SetFocus(control);
}

void TControl::SelectAll(HWND control) {
  if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(control, EM_SETSEL, 0, -1);
}

// A text the control already shows is left as it is: setting it again would only measure and paint
// it anew, which at start-up, where the shipped Russian texts are the design texts, is every caption.
void TControl::SetText(const std::wstring& text) {
  if (text == Text()) return;
  SetWindowTextW(Handle(), text.c_str());
  TextChanged();
}

void TControl::Subclass() {
  SetSubclass(Handle(), SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  subclassed_ = true;
}

LRESULT TControl::DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultSubclassProc(Handle(), message, wParam, lParam);
}

void TControl::Unbind() {
  RemoveSubclass(Handle(), SubclassProc, kSubclassId);
  subclassed_ = false;
}

LRESULT CALLBACK TControl::SubclassProc(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR object) {
  return reinterpret_cast<TControl*>(object)->Dispatch(message, wParam, lParam);
}
