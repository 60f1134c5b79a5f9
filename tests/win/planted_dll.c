// A library planted where a program might look for a system one. Whichever process loads it, under
// whatever name it was copied, it leaves a marker beside itself naming itself and that process's
// exe, e.g. "version.dll.loaded-by-plotwright.exe", and does nothing else.
#include <windows.h>

#include <string.h>

// The part of a path after its last backslash.
static const char* FileName(const char* path) {
  const char* slash = strrchr(path, '\\');
  return slash ? slash + 1 : path;
}

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  char marker[2 * MAX_PATH + 16];
  char exe[MAX_PATH];
  const DWORD length = GetModuleFileNameA(self, marker, MAX_PATH);
  if (length == 0 || length >= MAX_PATH || !GetModuleFileNameA(NULL, exe, MAX_PATH)) return TRUE;
  strcat(marker, ".loaded-by-");
  strcat(marker, FileName(exe));
  CloseHandle(CreateFileA(marker, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL));
  return TRUE;
}
