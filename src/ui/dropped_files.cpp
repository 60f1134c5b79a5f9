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

// Of newer systems' headers. A drop comes as WM_DROPFILES, with its data in WM_COPYGLOBALDATA and,
// from some file managers, WM_COPYDATA.
const UINT kCopyGlobalData = 0x0049;
const DWORD kMessageFilterAllow = 1;  // MSGFLT_ALLOW, for a window
const DWORD kMessageFilterAdd = 1;    // MSGFLT_ADD, for the process
using TChangeWindowMessageFilterEx = BOOL(WINAPI*)(HWND window, UINT message, DWORD action, void* status);
using TChangeWindowMessageFilter = BOOL(WINAPI*)(UINT message, DWORD flag);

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

// A process at low integrity may not change its filter, and needs no change: messages from above
// reach it anyway. The window works either way, so a refusal is no error.
void LetDropsThrough(HWND window) {
  const HMODULE user = GetModuleHandleW(L"user32.dll");
  const auto forWindow = FindFunction<TChangeWindowMessageFilterEx>(user, "ChangeWindowMessageFilterEx");
  const auto forProcess =
      forWindow ? nullptr : FindFunction<TChangeWindowMessageFilter>(user, "ChangeWindowMessageFilter");
  for (const UINT message : {UINT{WM_DROPFILES}, UINT{WM_COPYDATA}, kCopyGlobalData})
    if (forWindow)
      forWindow(window, message, kMessageFilterAllow, nullptr);
    else if (forProcess)
      forProcess(message, kMessageFilterAdd);
}
