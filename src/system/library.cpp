#include "system/library.h"

#include "system/system_error.h"

namespace {

// Values of newer systems' headers, for a program that runs on older ones as well.
const DWORD kLoadLibrarySearchSystem32 = 0x00000800;
using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD directoryFlags);
using TSetDllDirectory = BOOL(WINAPI*)(const char* path);

}  // namespace

void ConfineLibrarySearch() {
  const HMODULE kernel = GetModuleHandleA("kernel32.dll");
  if (const auto setDefaultDllDirectories = FindFunction<TSetDefaultDllDirectories>(kernel, "SetDefaultDllDirectories"))
    if (setDefaultDllDirectories(kLoadLibrarySearchSystem32)) return;
  // An empty folder takes the current one out of the search; the program's own folder stays in
  // it, so the program loads its own libraries by their full paths.
  if (const auto setDllDirectory = FindFunction<TSetDllDirectory>(kernel, "SetDllDirectoryA")) setDllDirectory("");
}

std::string SystemLibraryPath(const char* name) {
  char folder[MAX_PATH];
  const UINT length = Checked(GetSystemDirectoryA(folder, MAX_PATH), "Cannot find the system folder");
  if (length >= MAX_PATH) throw Exception("The system folder's path is too long");
  return std::string(folder, length) + '\\' + name;
}

HMODULE LoadSystemLibrary(const char* name) {
  const std::string path = SystemLibraryPath(name);
  return Checked(LoadLibraryA(path.c_str()), "Cannot load ", path);
}
