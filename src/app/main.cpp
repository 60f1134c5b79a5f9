#include <windows.h>

#include <cstdlib>
#include <exception>

#include "app/main_window.h"
#include "system/library.h"
#include "ui/application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Every window procedure, callback and handler runs inside the guard, which catches every
  // exception; one that got past it would be a fault of the program, and ending at once is all
  // that is left to do. The run-time library's own handler would describe it on a console, which
  // a GUI program does not have.
  std::set_terminate([] { std::abort(); });
  TApplication Application;
  // A main window that cannot be made is shown in the error box, and the program ends.
  return Guarded(
      [&] {
        // Before any window, dialog or late library brings DLLs of its own. The tests' build of the
        // unconfined search acts as a system that cannot confine it.
#ifdef PLOTWRIGHT_UNCONFINED_LIBRARY_SEARCH
        const bool confined = false;
#else
        const bool confined = ConfineLibrarySearch();
#endif
        if (!confined) GuardUnconfinedLibrarySearch();
        Application.SetTitle(L"Plotwright");
        Application.Initialize();
        Application.CreateForm<TfrmMain>();
        Application.Run();
        return 0;
      },
      [] { return 1; });
}
