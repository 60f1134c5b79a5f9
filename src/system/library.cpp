#include "system/library.h"

#include "system/ansi.h"
#include "system/system_error.h"

namespace {

// Values of newer systems' headers, for a program that runs on older ones as well.
const DWORD kLoadLibrarySearchSystem32 = 0x00000800;
using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD directoryFlags);
using TSetDllDirectory = BOOL(WINAPI*)(const wchar_t* path);

// How the program loads a system library by its full path: as the system loads any, once the
// search is confined.
DWORD loadFlags = 0;

// The system libraries that the program and the system's own libraries that it uses (the common
// controls and their themes, COM, the accessibility service, the shell that reads a drop, both
// file dialogs: the old one and the Common Item Dialog) load by name alone, on Windows 7 and under
// Wine (its +loaddll trace of the planted-library test), where the search cannot be confined.
// Windows 7's known DLLs (ole32, shell32, comdlg32...) never come from elsewhere there; Wine has
// no known DLLs, and names them too.
const wchar_t* const kLibrariesAskedForByName[] = {
    // The window: its theme, the desktop's composition, the security and cryptography helpers that
    // advapi32 loads when asked, the accessibility of the controls.
    L"uxtheme.dll", L"dwmapi.dll", L"version.dll", L"cryptbase.dll", L"cryptsp.dll", L"ntmarta.dll",
    L"apphelp.dll", L"msimg32.dll", L"oleacc.dll",
    // COM.
    L"rpcrt4.dll", L"combase.dll", L"ole32.dll", L"oleaut32.dll",
    // The shell, the file dialogs and what they show: properties, pictures, shares, printers.
    L"shcore.dll", L"shlwapi.dll", L"shell32.dll", L"propsys.dll", L"profapi.dll", L"userenv.dll",
    L"linkinfo.dll", L"ntshrui.dll", L"srvcli.dll", L"cscapi.dll", L"slc.dll", L"mpr.dll",
    L"windowscodecs.dll", L"explorerframe.dll", L"compstui.dll", L"winspool.drv", L"comdlg32.dll",
};

}  // namespace

bool ConfineLibrarySearch() {
  const auto setDefaultDllDirectories =
      FindFunction<TSetDefaultDllDirectories>(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
  return setDefaultDllDirectories && setDefaultDllDirectories(kLoadLibrarySearchSystem32);
}

void GuardUnconfinedLibrarySearch() {
  // An empty folder takes the current one out of the search; the program's own folder stays in
  // it, searched first for any library asked for by its name alone.
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (const auto setDllDirectory = FindFunction<TSetDllDirectory>(kernel, "SetDllDirectoryW")) setDllDirectory(L"");
  // A library that is loaded already is what a later request by name gets, wherever it would have
  // been looked for. Loaded by its full path with the altered search, a library's own imports come
  // from its folder, the system's, too. A library that the system lacks cannot be asked for.
  loadFlags = LOAD_WITH_ALTERED_SEARCH_PATH;
  for (const wchar_t* name : kLibrariesAskedForByName)
    LoadLibraryExW(SystemLibraryPath(name).c_str(), nullptr, loadFlags);
}

std::wstring SystemLibraryPath(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  const UINT length = Checked(GetSystemDirectoryW(folder, MAX_PATH), "Cannot find the system folder");
  if (length >= MAX_PATH) throw Exception("The system folder's path is too long");
  return std::wstring(folder, length) + L'\\' + name;
}

HMODULE LoadSystemLibrary(const wchar_t* name) {
  const std::wstring path = SystemLibraryPath(name);
  return Checked(LoadLibraryExW(path.c_str(), nullptr, loadFlags), "Cannot load ", Utf8FromWide(path));
}

HMODULE ComLibrary() {
  static const HMODULE library = LoadLibraryExW(SystemLibraryPath(L"ole32.dll").c_str(), nullptr, loadFlags);
  return library;
}
