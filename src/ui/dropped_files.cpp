#include "ui/dropped_files.h"

#include <shellapi.h>

#include "system/library.h"
#include "system/owned.h"

namespace {

HMODULE ShellLibrary() {
  static const HMODULE library = LoadSystemLibrary(L"shell32.dll");
  return library;
}

void FinishDrop(HDROP drop) { LATE_BOUND(ShellLibrary, DragFinish)(drop); }

}  // namespace

TDroppedFiles ReadDroppedFiles(HDROP drop) {
  const auto dragQueryFile = LATE_BOUND(ShellLibrary, DragQueryFileW);
  const auto dragQueryPoint = LATE_BOUND(ShellLibrary, DragQueryPoint);
  // Held once the library is loaded, so that the drop is given back however the reading ends.
  const TOwned<HDROP, FinishDrop> held(drop);
  TDroppedFiles dropped;
  dragQueryPoint(drop, &dropped.point);
  const UINT count = dragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::wstring name(dragQueryFile(drop, i, nullptr, 0), L'\0');
    name.resize(dragQueryFile(drop, i, name.data(), static_cast<UINT>(name.size()) + 1));
    dropped.names.push_back(name);
  }
  return dropped;
}
