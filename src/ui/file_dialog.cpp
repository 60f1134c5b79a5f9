#include "ui/file_dialog.h"

#include <commdlg.h>

#include "portable/exception.h"
#include "portable/hex_number.h"
#include "system/library.h"
#include "ui/guard.h"

namespace {

// The common dialog library brings the shell's and the printers' libraries with it, whose loading
// was a good part of start-up: it is loaded when a file dialog is first shown.
HMODULE CommonDialogLibrary() {
  static const HMODULE library = LoadSystemLibrary(L"comdlg32.dll");
  return library;
}

// The longest path the dialog hands back, with its terminating zero.
const DWORD kFileNameSize = 260;

// The system's form of a filter list: every part ends with a zero, the list with one more.
std::wstring SystemFilter(std::wstring parts) {
  for (wchar_t& c : parts)
    if (c == L'|') c = L'\0';
  return parts + L'\0';  // the string's own terminator is the last zero
}

void PlaceOnScreen(HWND dialog) {
  RECT frame;
  GetWindowRect(dialog, &frame);
  const int left = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 3;
  SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The hook lives in a child dialog of the file dialog; once the file dialog has laid itself out,
// and before it is shown, the hook moves it to its place.
UINT_PTR CALLBACK PlacementHook(HWND child, UINT message, WPARAM, LPARAM lParam) {
  return Guarded(
      [&]() -> UINT_PTR {
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE)
          PlaceOnScreen(GetParent(child));
        return 0;
      },
      []() -> UINT_PTR { return 0; });
}

}  // namespace

// The dialog is asked in UTF-16, which names any file: in the code page, a name it cannot spell
// would come back as another one.
bool TFileDialog::Execute() {
  const std::wstring filter = SystemFilter(Filter);
  wchar_t fileName[kFileNameSize] = {};
  fileName_.copy(fileName, kFileNameSize - 1);

  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner_.Handle();
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = filterIndex_;
  dialog.lpstrFile = fileName;
  dialog.nMaxFile = kFileNameSize;
  dialog.lpstrDefExt = DefaultExt.empty() ? nullptr : DefaultExt.c_str();
  // A hook turns off the frame's sizing unless it is asked for.
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_ENABLEHOOK;
  dialog.lpfnHook = PlacementHook;

  const auto show = kind_ == TKind::Open ? LATE_BOUND(CommonDialogLibrary, GetOpenFileNameW)
                                         : LATE_BOUND(CommonDialogLibrary, GetSaveFileNameW);
  if (!show(&dialog)) {
    // Cancel leaves no error; a path too long for the buffer counts as a cancel too.
    const DWORD error = LATE_BOUND(CommonDialogLibrary, CommDlgExtendedError)();
    if (error == 0 || error == FNERR_BUFFERTOOSMALL) return false;
    throw Exception("The file dialog cannot be shown (common dialog error " + HexNumber(error, 4) + ")");
  }
  fileName_ = fileName;
  filterIndex_ = dialog.nFilterIndex;
  return true;
}
