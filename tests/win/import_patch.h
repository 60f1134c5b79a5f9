#pragma once

// A system function replaced, for the whole test program, while the object lives: every call that
// the program's code makes through its import table, the window layer's among them, reaches the
// replacement. It lets an in-process test meet what Windows does and Wine does not (a refused
// foreground, a newer system's function or its absence), with the program's own code unchanged.
#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <string>

class TImportPatch {
 public:
  TImportPatch(const char* library, const char* function, const void* replacement)
      : slot_(FindSlot(library, function)), original_(*slot_) {
    Write(replacement);
  }
  ~TImportPatch() { Write(original_); }
  TImportPatch(const TImportPatch&) = delete;
  TImportPatch& operator=(const TImportPatch&) = delete;

  // The system's own function, for the test's calls while it is replaced.
  template <class TFunctionPointer>
  TFunctionPointer Original() const {
    return reinterpret_cast<TFunctionPointer>(const_cast<void*>(original_));
  }

 private:
  // The entry of the program's import table that the loader filled with the function's address.
  static const void** FindSlot(const char* library, const char* function) {
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         entry->Name; ++entry) {
      if (lstrcmpiA(reinterpret_cast<const char*>(base + entry->Name), library)) continue;
      auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
      auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
      for (; names->u1.AddressOfData; ++names, ++slots) {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
        const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
        if (!std::strcmp(reinterpret_cast<const char*>(byName->Name), function))
          return reinterpret_cast<const void**>(&slots->u1.Function);
      }
    }
    throw std::runtime_error(std::string("the test program imports no ") + library + "!" + function);
  }

  void Write(const void* address) {
    DWORD protection = 0;
    VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection);
    *slot_ = address;
    VirtualProtect(slot_, sizeof *slot_, protection, &protection);
  }

  const void** slot_;
  const void* original_;
};
