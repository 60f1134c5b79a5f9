#pragma once

#include <windows.h>

#include <string>

#include "portable/exception.h"

// A system library loaded when it is first needed rather than at start-up. Raises Exception with
// the system's reason when it cannot be loaded.
HMODULE LoadSystemLibrary(const char* name);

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
