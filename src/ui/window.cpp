#include "ui/window.h"

#include "portable/exception.h"
#include "ui/files.h"
#include "ui/guard.h"

TWindow::~TWindow() {
  // A window that outlives its object goes on without it.
  if (kind_ == TKind::Subclassed) SetWindowLongPtrA(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProc_));
  if (kind_ != TKind::None) SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
}

void TWindow::CreateHandle(const TCreateParams& params, HBRUSH background, const char* iconName) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  if (!GetClassInfoExA(instance, params.className, &windowClass)) {
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    if (iconName) {
      windowClass.hIcon = LoadIconA(instance, iconName);
      // The picture the system would make for a class without a small icon by copying the large one
      // from the resource again, which under Wine is slow: loaded at the small size directly it costs
      // about 2 ms less start-up.
      windowClass.hIconSm = static_cast<HICON>(LoadImageA(instance, iconName, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                          GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    }
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = params.className;
    if (!RegisterClassExA(&windowClass))
      RaiseLastError(std::string("Cannot register the window class ") + params.className);
  }
  // WM_NCCREATE binds the window to this object.
  if (!CreateWindowExA(params.exStyle, params.className, params.text, params.style, params.left, params.top,
                       params.width, params.height, params.parent,
                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(params.id)), instance, this))
    RaiseLastError(std::string("Cannot create the window ") + params.className);
}

HWND TWindow::CreateStandardWindow(const TCreateParams& params) {
  const HWND window = CreateWindowExA(params.exStyle, params.className, params.text, params.style, params.left,
                                      params.top, params.width, params.height, params.parent,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(params.id)),
                                      GetModuleHandleA(nullptr), nullptr);
  if (!window) RaiseLastError(std::string("Cannot create the window ") + params.className);
  return window;
}

void TWindow::Subclass() {
  controlProc_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(handle_, GWLP_WNDPROC));
  Bind(handle_, TKind::Subclassed);
  SetWindowLongPtrA(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc));
}

void TWindow::Bind(HWND window, TKind kind) {
  handle_ = window;
  kind_ = kind;
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TWindow* TWindow::Bound(HWND window) { return reinterpret_cast<TWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA)); }

LRESULT CALLBACK TWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE)
    if (auto* object = static_cast<TWindow*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams))
      object->Bind(window, TKind::Registered);
  // Messages that come before WM_NCCREATE, or after the object has gone, have no object to go to.
  TWindow* object = Bound(window);
  return object ? object->Dispatch(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

INT_PTR CALLBACK TWindow::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) reinterpret_cast<TWindow*>(lParam)->Bind(window, TKind::Dialog);
  TWindow* object = Bound(window);
  return object ? object->Dispatch(message, wParam, lParam) : FALSE;
}

// A message that raises an exception gets what the system would have done with it, so that, say,
// a failed paint still validates the window and it does not ask again at once.
LRESULT TWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Guarded([&] { return HandleMessage(message, wParam, lParam); },
                                 [&] { return DefaultMessage(message, wParam, lParam); });
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
    kind_ = TKind::None;
    handle_ = nullptr;
  }
  return result;
}

LRESULT TWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultMessage(message, wParam, lParam);
}

LRESULT TWindow::DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (kind_) {
    case TKind::Subclassed:
      return CallWindowProcA(controlProc_, handle_, message, wParam, lParam);
    case TKind::Dialog:
      return FALSE;  // the dialog manager's own handling
    default:
      return DefWindowProcA(handle_, message, wParam, lParam);
  }
}

void RaiseLastError(const std::string& what) {
  const DWORD errorNumber = GetLastError();
  throw Exception(errorNumber ? what + ": " + SysErrorMessage(errorNumber) : what);
}
