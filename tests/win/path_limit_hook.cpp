// Put into a running plotwright.exe by a message hook, which makes the system load this library
// into the hooked thread's process: from then on the program's file calls are limited as on
// Windows without long paths (path_limit.h), for the rest of its run. Once they are, it signals the
// event named "plotwright-path-limit-" and the process's id, which the test made.
#include <windows.h>

#include <string>

#include "path_limit.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK PathLimitHook(int code, WPARAM wParam, LPARAM lParam) {
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  // The test loads the library too, to hook with it: only the program is limited.
  if (reason != DLL_PROCESS_ATTACH || GetModuleHandleW(L"plotwright.exe") != GetModuleHandleW(nullptr)) return TRUE;
  // The import table leads into this library from now on: it stays when the hook goes.
  HMODULE pinned = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<LPCWSTR>(self), &pinned);
  static const TWindowsPathLimit* const limit = new TWindowsPathLimit;
  if (limit->Limited()) {
    const std::wstring name = L"plotwright-path-limit-" + std::to_wstring(GetCurrentProcessId());
    if (const HANDLE limited = OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str())) {
      SetEvent(limited);
      CloseHandle(limited);
    }
  }
  return TRUE;
}
