#include <windows.h>

#include "app/main_window.h"
#include "ui/application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  Application.Initialize();
  Application.SetTitle("Plotwright");
  Application.CreateForm(frmMain);
  Application.Run();
  return 0;
}
