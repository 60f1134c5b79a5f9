#include <windows.h>

#include "app/main_window.h"
#include "ui/application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  TApplication Application;
  // A main window that cannot be made is shown in the error box, and the program ends.
  return Guarded(
      [&] {
        // The title first, so that the taskbar window is made with it instead of renamed once shown.
        Application.SetTitle("Plotwright");
        Application.Initialize();
        Application.CreateForm<TfrmMain>();
        Application.Run();
        return 0;
      },
      [] { return 1; });
}
