/*
 * Turns a null handle from LoadLibraryA into an Exception, so callers get only a loaded library.
 */
#include "ui/library.h"

#include "ui/files.h"

HMODULE LoadSystemLibrary(const char* name) {
  const HMODULE library = LoadLibraryA(name);
  if (!library) throw Exception(std::string("Cannot load ") + name + ": " + SysErrorMessage(GetLastError()));
  return library;
}
