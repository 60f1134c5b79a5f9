#include "ui/form.h"

#include "ui/application.h"
#include "ui/control.h"

namespace {

const DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
const DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT;

void RegisterFormClass(const char* className, WNDPROC windowProc) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = className;
  RegisterClassA(&windowClass);
}

}  // namespace

TForm::TForm(const char* className, const std::string& caption, int clientWidth, int clientHeight) {
  RegisterFormClass(className, WindowProc);
  // MS Sans Serif, 8 points at 96 dots per inch, for the form and all its controls.
  font_ = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
  RECT frame = {0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  // Owned by the application's window, which holds the program's one taskbar entry.
  CreateWindowExA(kExStyle, className, caption.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                  frame.right - frame.left, frame.bottom - frame.top, Application.Handle(), nullptr,
                  GetModuleHandleA(nullptr), this);
}

void TForm::AddControl(TControl& control) { controls_.push_back(&control); }

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    form->handle_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return form ? form->HandleMessage(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Enter and Esc arrive as IDOK and IDCANCEL when no push button holds the focus: the form has
      // no default and no cancel button, so they press nothing.
      if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
        TControl* control = FindControl(reinterpret_cast<HWND>(lParam));
        if (control && control->OnClick) Application.HandleEvent(control->OnClick);
      }
      return 0;
    case DM_GETDEFID:
      // Enter presses the push button that holds the focus, and nothing else.
      if (const int id = FocusedPushButtonId()) return MAKELRESULT(id, DC_HASDEFID);
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      const auto dc = reinterpret_cast<HDC>(wParam);
      const TControl* control = FindControl(reinterpret_cast<HWND>(lParam));
      SetTextColor(dc, control && control->TextColor() ? *control->TextColor() : GetSysColor(COLOR_BTNTEXT));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(handle_, focus)) focusToRestore_ = focus;
      } else if (!IsIconic(handle_)) {
        SetFocus(focusToRestore_ ? focusToRestore_ : GetNextDlgTabItem(handle_, nullptr, FALSE));
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(handle_, message, wParam, lParam);
}

TControl* TForm::FindControl(HWND window) const {
  for (TControl* control : controls_)
    if (control->Handle() == window) return control;
  return nullptr;
}

int TForm::FocusedPushButtonId() const {
  const HWND focus = GetFocus();
  if (!focus || !IsChild(handle_, focus)) return 0;
  const LRESULT code = SendMessageA(focus, WM_GETDLGCODE, 0, 0);
  return code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON) ? GetDlgCtrlID(focus) : 0;
}
