#include <windows.h>

#include "app/main_window.h"
#include "ui/application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The title first, so that the taskbar window is made with it instead of renamed once shown.
  Application.SetTitle("Plotwright");
  Application.Initialize();
  Application.CreateForm(frmMain);
  Application.Run();
  return 0;
}
