#pragma once

#include <windows.h>

#include <string>

#include "portable/exception.h"

// Libraries are looked for in the system folder only. A portable program lives beside files from
// anywhere (a download folder, a stick, a game's sources): a DLL planted beside it, or in the
// current folder that the file dialogs move, must never be loaded in place of the system's.

// Confines the process's DLL search to the system folder for every library loaded from now on,
// the libraries that system DLLs load for themselves included (SetDefaultDllDirectories). Called
// first thing at the entry, before any window is made. False where the system lacks that call:
// Windows XP, Vista, and 7 without its update KB2533623.
bool ConfineLibrarySearch();

// Where the search cannot be confined, called in its place. The current folder is taken out of the
// search, but the program's own folder stays first in it for any library asked for by its name
// alone, as the system's libraries ask for those that are not among its known DLLs (uxtheme,
// dwmapi, propsys...). So every system library that the program, its window and its dialogs are
// known to bring is loaded now from the system folder by its full path, to be found loaded then;
// the libraries that the program loads later by full path bring theirs from the system folder too.
// Raises Exception when the system folder cannot be found.
void GuardUnconfinedLibrarySearch();

// The full path of a library of the system folder.
std::wstring SystemLibraryPath(const wchar_t* name);

// A system library, loaded by its full path when it is first needed rather than at start-up.
// Raises Exception with the system's reason when it cannot be loaded.
HMODULE LoadSystemLibrary(const wchar_t* name);

// COM's library (ole32), loaded from the system folder when it is first needed, by the status
// line's live region and the file dialogs: most runs need neither, and its loading would cost
// every start. nullptr when it cannot be loaded.
HMODULE ComLibrary();

// The library's function of that name, typed as the system's header declares it, so that calls
// stay type-checked: FindFunction<decltype(&GetOpenFileNameA)>(library, "GetOpenFileNameA").
// nullptr when the library has none.
template <class TFunctionPointer>
TFunctionPointer FindFunction(HMODULE library, const char* name) {
  // Any function pointer converts to this one and back without a warning.
  return reinterpret_cast<TFunctionPointer>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// The same, raising Exception when the library has no such function.
template <class TFunctionPointer>
TFunctionPointer LibraryFunction(HMODULE library, const char* name) {
  const auto function = FindFunction<TFunctionPointer>(library, name);
  if (!function) throw Exception(std::string("The system has no function ") + name);
  return function;
}

// A function of a library that is loaded late, typed as the system's header declares it and
// looked up once at each place that calls it: LATE_BOUND(CommonDialogLibrary, GetOpenFileNameA),
// where CommonDialogLibrary() gives the loaded library.
#define LATE_BOUND(library, name) \
  ([] {                            \
    static const auto function = LibraryFunction<decltype(&name)>(library(), #name); \
    return function;               \
  }())
