// A stand-in for the program, which ./run's test starts in its place. How its start goes comes
// from the environment:
//   STAND_IN_EXIT=N      it ends at once with status N, without a window;
//   STAND_IN_START_MS=N  it works N milliseconds before its window is shown, as a slow start does;
//   STAND_IN_BOX=1       it makes its main window, hidden, and shows a box first, as the program
//                        does when its language file is missing: the hidden window already has
//                        the box's title.
// Its main window is red around a grey label, so that a picture tells it from the box.
#include <windows.h>

#include <stdlib.h>

static const char kTitle[] = "Stand-in";

static LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

// The number that an environment variable holds, or -1 where it is not set.
static int Setting(const char* name) {
  char value[16];
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? atoi(value) : -1;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  (void)previous;
  (void)commandLine;
  const int exitStatus = Setting("STAND_IN_EXIT");
  if (exitStatus >= 0) return exitStatus;
  const int startMs = Setting("STAND_IN_START_MS");
  if (startMs > 0) Sleep(startMs);

  WNDCLASSA windowClass = {0};
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(RGB(255, 0, 0));
  windowClass.lpszClassName = "StandInMain";
  RegisterClassA(&windowClass);
  const HWND main = CreateWindowA("StandInMain", kTitle, WS_OVERLAPPEDWINDOW, 100, 100, 480, 320, NULL, NULL,
                                  instance, NULL);
  CreateWindowA("STATIC", "Main window", WS_CHILD | WS_VISIBLE, 20, 20, 200, 24, main, NULL, instance, NULL);
  if (Setting("STAND_IN_BOX") == 1) MessageBoxA(NULL, "The language file is missing.", kTitle, MB_OK);
  ShowWindow(main, show);
  MSG message;
  while (GetMessageA(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
