#include "ui/window.h"

#include "system/ansi.h"
#include "system/system_error.h"
#include "ui/guard.h"

namespace {

// The window the parameters describe, its creation handed the given parameter (WM_NCCREATE's).
HWND CreateWindowOf(const TWindowParams& params, void* creationParameter) {
  const auto menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(params.id));
  const HWND window = CreateWindowExW(params.exStyle, params.className, params.text, params.style, params.left,
                                      params.top, params.width, params.height, params.parent, menu,
                                      GetModuleHandleW(nullptr), creationParameter);
  return Checked(window, "Cannot create the window ", Utf8FromWide(params.className));
}

}  // namespace

HWND CreateStandardWindow(const TWindowParams& params) { return CreateWindowOf(params, nullptr); }

LRESULT TWindowBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultMessage(message, wParam, lParam);
}

// A message that raises an exception gets what the system would have done with it, so that, say,
// a failed paint still validates the window and it does not ask again at once.
LRESULT TWindowBase::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Guarded([&] { return HandleMessage(message, wParam, lParam); },
                                 [&] { return DefaultMessage(message, wParam, lParam); });
  if (message == WM_NCDESTROY) {
    Unbind();
    handle_ = nullptr;
  }
  return result;
}

TWindow::~TWindow() {
  if (!Handle()) return;
  Unbind();
  DestroyWindow(Handle());
}

void TWindow::CreateHandle(const TWindowParams& params, HBRUSH background, const wchar_t* iconName) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  if (!GetClassInfoExW(instance, params.className, &windowClass)) {
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    if (iconName) {
      windowClass.hIcon = LoadIconW(instance, iconName);
      // The picture the system would make for a class without a small icon by copying the large one
      // from the resource again, which under Wine is slow: loaded at the small size directly it costs
      // about 2 ms less start-up.
      windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, iconName, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                          GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    }
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = params.className;
    Checked(RegisterClassExW(&windowClass), "Cannot register the window class ", Utf8FromWide(params.className));
  }
  // WM_NCCREATE binds the window to this object.
  CreateWindowOf(params, this);
}

LRESULT TWindow::DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(Handle(), message, wParam, lParam);
}

void TWindow::Unbind() { SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0); }

LRESULT CALLBACK TWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE)
    if (auto* object = static_cast<TWindow*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams)) {
      object->Attach(window);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    }
  // Messages that come before WM_NCCREATE, or after the object has let go, have no object to go to.
  auto* object = reinterpret_cast<TWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return object ? object->Dispatch(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}
