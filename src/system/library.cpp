#include "system/library.h"

#include "system/ansi.h"
#include "system/system_error.h"

namespace {

// Values of newer systems' headers, for a program that runs on older ones as well.
const DWORD kLoadLibrarySearchSystem32 = 0x00000800;
using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD directoryFlags);
using TSetDllDirectory = BOOL(WINAPI*)(const wchar_t* path);

}  // namespace

void ConfineLibrarySearch() {
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (const auto setDefaultDllDirectories = FindFunction<TSetDefaultDllDirectories>(kernel, "SetDefaultDllDirectories"))
    if (setDefaultDllDirectories(kLoadLibrarySearchSystem32)) return;
  // An empty folder takes the current one out of the search; the program's own folder stays in
  // it, so the program loads its own libraries by their full paths.
  if (const auto setDllDirectory = FindFunction<TSetDllDirectory>(kernel, "SetDllDirectoryW")) setDllDirectory(L"");
}

std::wstring SystemLibraryPath(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  const UINT length = Checked(GetSystemDirectoryW(folder, MAX_PATH), "Cannot find the system folder");
  if (length >= MAX_PATH) throw Exception("The system folder's path is too long");
  return std::wstring(folder, length) + L'\\' + name;
}

HMODULE LoadSystemLibrary(const wchar_t* name) {
  const std::wstring path = SystemLibraryPath(name);
  return Checked(LoadLibraryW(path.c_str()), "Cannot load ", Utf8FromWide(path));
}
