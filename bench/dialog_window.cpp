// Plotwright's window made the platform's cheapest way: a modeless dialog from a template, run by
// a dialog message loop. The start-up benchmark holds Plotwright's start-up against it. Like
// Plotwright it has a taskbar entry with the application icon, a red status line and the glyph
// on the conversion button (through the button's own image list); it reads and writes no file.
#include <windows.h>
#include <commctrl.h>

#include "dialog_window.h"

namespace {

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const HINSTANCE instance = GetModuleHandleA(nullptr);
      SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIconA(instance, MAKEINTRESOURCEA(1))));
      BUTTON_IMAGELIST glyph = {};
      glyph.himl = ImageList_LoadImageA(instance, "APPLY", 16, 0, RGB(255, 0, 255), IMAGE_BITMAP, LR_CREATEDIBSECTION);
      glyph.uAlign = BUTTON_IMAGELIST_ALIGN_LEFT;
      SendDlgItemMessageA(dialog, IDC_APPLY, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&glyph));
      return TRUE;  // the focus goes to the first control in tab order
    }
    case WM_CTLCOLORSTATIC:
      if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) != IDC_STATUS) return FALSE;
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(176, 0, 0));
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_CLOSE:
      DestroyWindow(dialog);
      return TRUE;
    case WM_DESTROY:
      PostQuitMessage(0);
      return TRUE;
  }
  return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, DialogProc, 0);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
