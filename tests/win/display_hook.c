// What Wine cannot make happen to a running program, made from inside its process: a change of
// the monitor's scale, delivered with the rectangle that Windows suggests (Wine never sends one, and
// one sent from another process arrives without its rectangle), and a high-contrast theme turned
// on and off (Wine cannot turn one on, and colours set from another process do not reach a program
// already running).
//
// rundll32 runs Install, which sets this library's hooks on every thread of the desktop and keeps
// them until the event "PlotwrightDisplayHookStop" is set; the system loads the library into each
// process whose thread runs a hook, and in any but plotwright.exe it does nothing. In plotwright.exe:
// - when the program is started with PLOTWRIGHT_START_IN_HIGH_CONTRAST set, high contrast is on,
//   in a black theme, before its first window is made;
// - a window sent the message "Plotwright display test: scale" with a scale (dots per inch) in
//   wParam is asked its size at that scale (WM_GETDPISCALEDSIZE) and then told of the change
//   (WM_DPICHANGED) with a rectangle at its place of that size, or of the size times the ratio of
//   the scales when it gives none, as Windows does;
// - a window sent "Plotwright display test: high contrast" has high contrast turned on (wParam 1)
//   or off (0), in the black theme's colours (lParam 1) or the system's own (0), and is told as
//   Windows tells every window: WM_SYSCOLORCHANGE, through the colours set where they change, and
//   WM_SETTINGCHANGE.
// The program's question of whether high contrast is on, SystemParametersInfoW, is answered from
// here by its import's being pointed at this library's answer.
#include <windows.h>

#include <string.h>

static HINSTANCE self;
static BOOL highContrast;
static BOOL(WINAPI* systemParametersInfo)(UINT, UINT, PVOID, UINT);

// The black theme: text in yellow on black, as a high-contrast theme of Windows shows it.
static const int kThemed[] = {COLOR_BTNFACE, COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNTEXT};
static const COLORREF kBlackTheme[] = {RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 0), RGB(255, 255, 0)};
static COLORREF systemColours[4];

static BOOL WINAPI AnswerHighContrast(UINT action, UINT parameter, PVOID value, UINT update) {
  const BOOL answered = systemParametersInfo(action, parameter, value, update);
  if (action == SPI_GETHIGHCONTRAST && answered) {
    HIGHCONTRASTW* state = value;
    state->dwFlags = highContrast ? state->dwFlags | HCF_HIGHCONTRASTON : state->dwFlags & ~HCF_HIGHCONTRASTON;
  }
  return answered;
}

// Points the exe's import of SystemParametersInfoW at AnswerHighContrast.
static void TakeOverHighContrast(void) {
  if (systemParametersInfo) return;
  systemParametersInfo = (void*)GetProcAddress(GetModuleHandleA("user32.dll"), "SystemParametersInfoW");
  BYTE* exe = (BYTE*)GetModuleHandleA(NULL);
  const IMAGE_NT_HEADERS* headers = (const IMAGE_NT_HEADERS*)(exe + ((const IMAGE_DOS_HEADER*)exe)->e_lfanew);
  const IMAGE_DATA_DIRECTORY* imports = &headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (const IMAGE_IMPORT_DESCRIPTOR* library = (const void*)(exe + imports->VirtualAddress); library->Name;
       ++library)
    for (ULONG_PTR* entry = (ULONG_PTR*)(exe + library->FirstThunk); *entry; ++entry)
      if (*entry == (ULONG_PTR)systemParametersInfo) {
        DWORD protection;
        VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
        *entry = (ULONG_PTR)AnswerHighContrast;
        VirtualProtect(entry, sizeof *entry, protection, &protection);
      }
  for (int i = 0; i < 4; ++i) systemColours[i] = GetSysColor(kThemed[i]);
}

// The colours are set only when they change, so that a window may be told of high contrast alone.
static void SetHighContrast(BOOL on, BOOL blackTheme) {
  static BOOL themed;
  TakeOverHighContrast();
  highContrast = on;
  if (blackTheme != themed) SetSysColors(4, kThemed, blackTheme ? kBlackTheme : systemColours);
  themed = blackTheme;
}

static BOOL InProgram(void) {
  char exe[MAX_PATH];
  const DWORD length = GetModuleFileNameA(NULL, exe, MAX_PATH);
  return length >= 14 && lstrcmpiA(exe + length - 14, "plotwright.exe") == 0;
}

static void ChangeScale(HWND window, UINT dpi) {
  RECT placement;
  GetWindowRect(window, &placement);
  SIZE size;
  if (!SendMessageW(window, WM_GETDPISCALEDSIZE, dpi, (LPARAM)&size)) {
    const UINT old = GetDpiForWindow(window);
    size.cx = MulDiv(placement.right - placement.left, dpi, old);
    size.cy = MulDiv(placement.bottom - placement.top, dpi, old);
  }
  placement.right = placement.left + size.cx;
  placement.bottom = placement.top + size.cy;
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), (LPARAM)&placement);
}

static LRESULT CALLBACK OnCreateWindow(int code, WPARAM wParam, LPARAM lParam) {
  static BOOL started;
  if (code == HCBT_CREATEWND && !started && InProgram()) {
    started = TRUE;
    if (GetEnvironmentVariableA("PLOTWRIGHT_START_IN_HIGH_CONTRAST", NULL, 0)) SetHighContrast(TRUE, TRUE);
  }
  return CallNextHookEx(NULL, code, wParam, lParam);
}

static LRESULT CALLBACK OnSentMessage(int code, WPARAM wParam, LPARAM lParam) {
  static UINT scaleMessage, contrastMessage;
  if (!scaleMessage) {
    scaleMessage = RegisterWindowMessageA("Plotwright display test: scale");
    contrastMessage = RegisterWindowMessageA("Plotwright display test: high contrast");
  }
  const CWPSTRUCT* sent = (const CWPSTRUCT*)lParam;
  if (code == HC_ACTION && sent->message == scaleMessage && InProgram()) ChangeScale(sent->hwnd, (UINT)sent->wParam);
  if (code == HC_ACTION && sent->message == contrastMessage && InProgram()) {
    SetHighContrast(sent->wParam != 0, sent->lParam != 0);
    SendMessageW(sent->hwnd, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  }
  return CallNextHookEx(NULL, code, wParam, lParam);
}

void CALLBACK Install(HWND window, HINSTANCE instance, LPSTR arguments, int show) {
  (void)window, (void)instance, (void)arguments, (void)show;
  const HANDLE stop = CreateEventA(NULL, TRUE, FALSE, "PlotwrightDisplayHookStop");
  const HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, "PlotwrightDisplayHookReady");
  const HHOOK creation = SetWindowsHookExA(WH_CBT, OnCreateWindow, self, 0);
  const HHOOK sending = SetWindowsHookExA(WH_CALLWNDPROC, OnSentMessage, self, 0);
  if (creation && sending && ready) SetEvent(ready);
  // Messages are taken meanwhile: the colours set in the program are told to every top-level
  // window, rundll32's among them, which must not keep it waiting.
  while (MsgWaitForMultipleObjects(1, &stop, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
  UnhookWindowsHookEx(creation);
  UnhookWindowsHookEx(sending);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) self = instance;
  return TRUE;
}
