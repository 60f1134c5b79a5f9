#include "ui/window_class.h"

void RegisterWindowClass(const char* name, WNDPROC windowProc, HBRUSH background, const char* iconName) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  if (iconName) {
    windowClass.hIcon = LoadIconA(instance, iconName);
    // The same picture the system would make for a class without a small icon, which it copies
    // from the large one through the resource again: loaded directly it costs 2 ms less start-up.
    windowClass.hIconSm = static_cast<HICON>(LoadImageA(instance, iconName, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  }
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  RegisterClassExA(&windowClass);
}
