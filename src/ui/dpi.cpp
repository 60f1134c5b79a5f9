#include "ui/dpi.h"

#include "system/library.h"
#include "ui/text_extent.h"

namespace {

using TGetDpiForWindow = UINT(WINAPI*)(HWND window);
using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi);
using TSystemParametersInfoForDpi = BOOL(WINAPI*)(UINT action, UINT parameter, void* value, UINT update, UINT dpi);
using TEnableNonClientDpiScaling = BOOL(WINAPI*)(HWND window);
using TSetDialogDpiChangeBehavior = BOOL(WINAPI*)(HWND dialog, int mask, int values);
const int kDialogDpiChangeDisableAll = 1;  // DDC_DISABLE_ALL

// The function of the system's user32, which every window program has loaded; nullptr where the
// system has none. Looked up once at each place that calls it.
#define USER32_FUNCTION(type, name)                                                           \
  ([] {                                                                                       \
    static const auto function = FindFunction<type>(GetModuleHandleW(L"user32.dll"), #name); \
    return function;                                                                          \
  }())

}  // namespace

int WindowDpi(HWND window) {
  if (const auto getDpiForWindow = USER32_FUNCTION(TGetDpiForWindow, GetDpiForWindow))
    if (const UINT dpi = getDpiForWindow(window)) return static_cast<int>(dpi);
  return PixelsPerInch();
}

SIZE FrameSize(SIZE client, DWORD style, DWORD exStyle, int dpi) {
  RECT frame = {0, 0, client.cx, client.cy};
  if (const auto adjust = USER32_FUNCTION(TAdjustWindowRectExForDpi, AdjustWindowRectExForDpi))
    adjust(&frame, style, FALSE, exStyle, dpi);
  else
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

NONCLIENTMETRICSW NonClientMetrics(int dpi) {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  const auto forDpi = USER32_FUNCTION(TSystemParametersInfoForDpi, SystemParametersInfoForDpi);
  if (!forDpi || !forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics;
}

void ScaleNonClientArea(HWND window) {
  if (const auto enable = USER32_FUNCTION(TEnableNonClientDpiScaling, EnableNonClientDpiScaling)) enable(window);
}

void KeepDialogLayout(HWND dialog) {
  if (const auto set = USER32_FUNCTION(TSetDialogDpiChangeBehavior, SetDialogDpiChangeBehavior))
    set(dialog, kDialogDpiChangeDisableAll, kDialogDpiChangeDisableAll);
}
