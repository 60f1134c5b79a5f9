// The item dialog's interfaces come with Windows Vista's headers. The program still runs on older
// systems: it makes that dialog where the system has one, and shows the older dialog elsewhere.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600

#include "ui/file_dialog.h"

#include <commdlg.h>
#include <shobjidl.h>

#include <vector>

#include "portable/exception.h"
#include "portable/file_path.h"
#include "portable/hex_number.h"
#include "system/files.h"
#include "system/library.h"
#include "system/owned.h"
#include "system/system_error.h"
#include "ui/guard.h"

namespace {

// The older dialog's library, for systems without the item dialog.
HMODULE CommonDialogLibrary() {
  static const HMODULE library = LoadSystemLibrary(L"comdlg32.dll");
  return library;
}

void ReleaseObject(IUnknown* object) { object->Release(); }
template <class TInterface>
using TComObject = TOwned<TInterface*, ReleaseObject>;

void FreeComMemory(wchar_t* memory) { LATE_BOUND(ComLibrary, CoTaskMemFree)(memory); }

void Check(HRESULT result) {
  if (FAILED(result)) throw Exception("The file dialog cannot be shown (error " + HexNumber(result, 8) + ")");
}

// The parts of a filter list "description|pattern|description|pattern...".
std::vector<std::wstring> FilterParts(const std::wstring& filter) {
  std::vector<std::wstring> parts(1);
  for (const wchar_t c : filter)
    if (c == L'|')
      parts.emplace_back();
    else
      parts.back() += c;
  return parts;
}

// The window that owns the item dialog being shown, until that dialog has been placed.
HWND unplacedOwner = nullptr;

void PlaceOnScreen(HWND dialog) {
  RECT frame;
  GetWindowRect(dialog, &frame);
  const int left = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 3;
  SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The item dialog is placed when it is first activated, as the first window of the owner to be:
// by then it has laid itself out at its size, and it is not yet drawn. It takes no hook procedure
// of its own, which in the older dialog would make Windows Vista and later show an older dialog
// still, without the navigation pane, search and address bar.
LRESULT CALLBACK ActivationHook(int code, WPARAM wParam, LPARAM lParam) {
  Guarded(
      [&] {
        const HWND window = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_ACTIVATE && unplacedOwner && GetWindow(window, GW_OWNER) == unplacedOwner) {
          unplacedOwner = nullptr;
          PlaceOnScreen(window);
        }
      },
      [] {});
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Places the item dialog that the thread shows while it lives.
class TPlacement {
 public:
  explicit TPlacement(HWND owner)
      : hook_(Checked(SetWindowsHookExW(WH_CBT, ActivationHook, nullptr, GetCurrentThreadId()),
                      "Cannot place the file dialog")) {
    unplacedOwner = owner;
  }
  ~TPlacement() { unplacedOwner = nullptr; }
  TPlacement(const TPlacement&) = delete;
  TPlacement& operator=(const TPlacement&) = delete;

 private:
  TOwned<HHOOK, UnhookWindowsHookEx> hook_;
};

// The older dialog's hook lives in a child dialog of it; once the dialog has laid itself out, and
// before it is shown, the hook moves it to its place. On the systems that show the older dialog,
// which have no other, a hook changes nothing else.
UINT_PTR CALLBACK OlderDialogHook(HWND child, UINT message, WPARAM, LPARAM lParam) {
  return Guarded(
      [&]() -> UINT_PTR {
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE)
          PlaceOnScreen(GetParent(child));
        return 0;
      },
      []() -> UINT_PTR { return 0; });
}

// The item dialog, or nothing where the system has none (before Windows Vista) or has no COM. It is
// a COM object of a single-threaded apartment, which the thread enters at the first dialog for the
// rest of the run. COM is loaded at the first dialog, and the dialog's own libraries with it, each
// by the full path in the system folder that the system's registration gives.
TComObject<IFileDialog> MakeItemDialog(bool open) {
  static const bool inApartment =
      ComLibrary() && SUCCEEDED(LATE_BOUND(ComLibrary, CoInitializeEx)(nullptr, COINIT_APARTMENTTHREADED));
  void* dialog = nullptr;  // left empty by a failure
  if (inApartment)
    LATE_BOUND(ComLibrary, CoCreateInstance)(open ? __uuidof(FileOpenDialog) : __uuidof(FileSaveDialog), nullptr,
                                             CLSCTX_INPROC_SERVER, __uuidof(IFileDialog), &dialog);
  return TComObject<IFileDialog>(static_cast<IFileDialog*>(dialog));
}

// The longest path that the system knows, with its terminating zero: no choice in the older
// dialog is cut.
const DWORD kLongestPath = 32768;

}  // namespace

bool TFileDialog::Execute() {
  std::optional<std::wstring> chosen;
  if (const TComObject<IFileDialog> dialog = MakeItemDialog(kind_ == TKind::Open))
    chosen = ShowItemDialog(*dialog.Get());
  else
    chosen = ShowOldDialog();
  if (!chosen) return false;
  fileName_ = kind_ == TKind::Open ? WithDefaultExtension(*chosen) : *chosen;
  // The converter starts in the current folder, which follows the choice, as the older dialog
  // moved it and the item dialog does not. A folder yet to be made leaves it where it is.
  SetCurrentDirectoryW(ExtractFilePath(fileName_).c_str());
  return true;
}

// The dialog is asked in UTF-16, which names any file, and hands back a path of any length.
std::optional<std::wstring> TFileDialog::ShowItemDialog(IFileDialog& dialog) {
  const std::vector<std::wstring> parts = FilterParts(Filter);
  std::vector<COMDLG_FILTERSPEC> filters;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) filters.push_back({parts[i].c_str(), parts[i + 1].c_str()});
  FILEOPENDIALOGOPTIONS options = 0;
  Check(dialog.GetOptions(&options));
  // Any name is taken, even in a folder that does not exist, and an existing one without a
  // question: the item dialog's defaults ask otherwise. Only files have paths to hand back.
  options &= ~(FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST | FOS_OVERWRITEPROMPT | FOS_NOREADONLYRETURN);
  Check(dialog.SetOptions(options | FOS_FORCEFILESYSTEM));
  if (!filters.empty()) {
    Check(dialog.SetFileTypes(static_cast<UINT>(filters.size()), filters.data()));
    Check(dialog.SetFileTypeIndex(filterIndex_));
  }
  if (!DefaultExt.empty()) Check(dialog.SetDefaultExtension(DefaultExt.c_str()));
  if (!fileName_.empty()) Check(dialog.SetFileName(fileName_.c_str()));

  const HRESULT shown = [&] {
    const TPlacement placement(owner_.Handle());
    return dialog.Show(owner_.Handle());
  }();
  if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return std::nullopt;
  Check(shown);
  IShellItem* item = nullptr;
  Check(dialog.GetResult(&item));
  const TComObject<IShellItem> result(item);
  wchar_t* path = nullptr;
  Check(item->GetDisplayName(SIGDN_FILESYSPATH, &path));
  const TOwned<wchar_t*, FreeComMemory> heldPath(path);
  Check(dialog.GetFileTypeIndex(&filterIndex_));
  return std::wstring(path);
}

std::optional<std::wstring> TFileDialog::ShowOldDialog() {
  // The system's form of a filter list: every part ends with a zero, the list with one more.
  std::wstring filter = Filter;
  for (wchar_t& c : filter)
    if (c == L'|') c = L'\0';
  filter += L'\0';  // the string's own terminator is the last zero
  std::wstring fileName = fileName_;
  fileName.resize(kLongestPath);

  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner_.Handle();
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = filterIndex_;
  dialog.lpstrFile = fileName.data();
  dialog.nMaxFile = kLongestPath;
  dialog.lpstrDefExt = DefaultExt.empty() ? nullptr : DefaultExt.c_str();
  // A hook turns off the frame's sizing unless it is asked for.
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_ENABLEHOOK;
  dialog.lpfnHook = OlderDialogHook;

  const auto show = kind_ == TKind::Open ? LATE_BOUND(CommonDialogLibrary, GetOpenFileNameW)
                                         : LATE_BOUND(CommonDialogLibrary, GetSaveFileNameW);
  if (!show(&dialog)) {
    // Cancel leaves no error.
    const DWORD error = LATE_BOUND(CommonDialogLibrary, CommDlgExtendedError)();
    if (error == 0) return std::nullopt;
    throw Exception("The file dialog cannot be shown (common dialog error " + HexNumber(error, 4) + ")");
  }
  filterIndex_ = dialog.nFilterIndex;
  return std::wstring(fileName.c_str());
}

// The extension of the selected filter's first pattern, when it names one, else the default one.
std::wstring TFileDialog::SelectedExtension() const {
  const std::vector<std::wstring> parts = FilterParts(Filter);
  const std::size_t pattern = 2 * (filterIndex_ - 1) + 1;
  if (pattern < parts.size()) {
    const std::wstring first = parts[pattern].substr(0, parts[pattern].find(L';'));
    const std::size_t dot = first.rfind(L'.');
    if (dot != std::wstring::npos && dot + 1 < first.size() && first.find_first_of(L"*?", dot) == std::wstring::npos)
      return first.substr(dot + 1);
  }
  return DefaultExt;
}

// A name typed without an extension in the open dialog means the file with the selected filter's
// extension, when that one exists and the name alone names none: the older dialog gave it that,
// while the item dialog hands back the name as typed.
std::wstring TFileDialog::WithDefaultExtension(const std::wstring& path) const {
  const std::wstring extension = SelectedExtension();
  if (extension.empty() || path.find(L'.', ExtractFilePath(path).size()) != std::wstring::npos || FileExists(path))
    return path;
  const std::wstring extended = path + L'.' + extension;
  return FileExists(extended) ? extended : path;
}
