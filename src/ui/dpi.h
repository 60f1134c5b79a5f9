#pragma once

#include <windows.h>

// The screen's scale, which may differ from monitor to monitor and change while the program runs.
// A window of a program aware of each monitor's scale is asked the size it takes at a new one
// (WM_GETDPISCALEDSIZE, Windows 10 version 1703 and later) and then told of the change with the
// rectangle the system suggests for it (WM_DPICHANGED). The functions that answer for a given scale
// came with Windows 10 version 1607 and are looked up in the system's user32 when called: where
// they are missing, the system has one scale, the screen's, and that one is used.

// Their values, from newer systems' headers than the oldest system the program runs on.
inline constexpr UINT kWmDpiChanged = 0x02E0;
inline constexpr UINT kWmGetDpiScaledSize = 0x02E4;

// The dots per inch of the window's monitor; the screen's where the system has one scale.
int WindowDpi(HWND window);

// The size of a window with that style whose client area has the size, at that scale.
SIZE FrameSize(SIZE client, DWORD style, DWORD exStyle, int dpi);

// The system's fonts for captions, menus and message boxes at that scale.
NONCLIENTMETRICSW NonClientMetrics(int dpi);

// Has the system scale the window's caption and frame with its monitor, called at WM_NCCREATE:
// where the system knows the first version of the awareness of each monitor only (Windows 10 version
// 1607), it does so only when asked. The second version does it for every window.
void ScaleNonClientArea(HWND window);

// Keeps the dialog manager from resizing a dialog that lays itself out at each change of scale.
void KeepDialogLayout(HWND dialog);
