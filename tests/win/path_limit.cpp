#include "path_limit.h"

#include <windows.h>

#include <string_view>
#include <utility>

namespace {

// The system's own calls, which the import table held before the refusing ones took their place.
struct TSystemCalls {
  decltype(&CreateFileW) createFile;
  decltype(&FindFirstFileW) findFirstFile;
  decltype(&GetFileAttributesW) getFileAttributes;
  decltype(&GetShortPathNameW) getShortPathName;
  decltype(&DeleteFileW) deleteFile;
  decltype(&MoveFileExW) moveFile;
};

template <class TFunction>
TFunction SystemCall(const char* name) {
  return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

// Looked up as the program runs: the compiler, which sees the import table's entries, would
// otherwise call through them, and so back into the refusing calls.
const TSystemCalls own = {
    SystemCall<decltype(&CreateFileW)>("CreateFileW"),
    SystemCall<decltype(&FindFirstFileW)>("FindFirstFileW"),
    SystemCall<decltype(&GetFileAttributesW)>("GetFileAttributesW"),
    SystemCall<decltype(&GetShortPathNameW)>("GetShortPathNameW"),
    SystemCall<decltype(&DeleteFileW)>("DeleteFileW"),
    SystemCall<decltype(&MoveFileExW)>("MoveFileExW"),
};

// Whether Windows refuses the path: one without the prefix whose full form (a relative one is made
// full first) reaches MAX_PATH characters. It then fails, saying that the path is not found.
bool Refused(LPCWSTR path) {
  if (path == nullptr || std::wstring_view(path).substr(0, 4) == L"\\\\?\\") return false;
  const DWORD size = GetFullPathNameW(path, 0, nullptr, nullptr);  // with the terminating zero
  if (size <= MAX_PATH) return false;
  SetLastError(ERROR_PATH_NOT_FOUND);
  return true;
}

HANDLE WINAPI LimitedCreateFile(LPCWSTR name, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                                DWORD disposition, DWORD flags, HANDLE templateFile) {
  return Refused(name) ? INVALID_HANDLE_VALUE
                       : own.createFile(name, access, sharing, security, disposition, flags, templateFile);
}
HANDLE WINAPI LimitedFindFirstFile(LPCWSTR name, LPWIN32_FIND_DATAW found) {
  return Refused(name) ? INVALID_HANDLE_VALUE : own.findFirstFile(name, found);
}
DWORD WINAPI LimitedGetFileAttributes(LPCWSTR name) {
  return Refused(name) ? INVALID_FILE_ATTRIBUTES : own.getFileAttributes(name);
}
DWORD WINAPI LimitedGetShortPathName(LPCWSTR name, LPWSTR shortName, DWORD size) {
  return Refused(name) ? 0 : own.getShortPathName(name, shortName, size);
}
BOOL WINAPI LimitedDeleteFile(LPCWSTR name) { return Refused(name) ? FALSE : own.deleteFile(name); }
BOOL WINAPI LimitedMoveFile(LPCWSTR from, LPCWSTR to, DWORD flags) {
  return Refused(from) || Refused(to) ? FALSE : own.moveFile(from, to, flags);
}

// Points each of the exe's import table entries that holds `from` at `to`, so that every call the
// exe's code makes of that function goes to `to`; how many entries held it.
int Redirect(void* from, void* to) {
  auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* const nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  int redirected = 0;
  for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name != 0; ++library) {
    for (auto* entry = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk); entry->u1.Function != 0;
         ++entry) {
      if (reinterpret_cast<void*>(entry->u1.Function) != from) continue;
      DWORD protection = 0;
      if (!VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, PAGE_READWRITE, &protection)) continue;
      entry->u1.Function = reinterpret_cast<ULONG_PTR>(to);
      VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, protection, &protection);
      ++redirected;
    }
  }
  return redirected;
}

// Makes the calls limited, or the system's own again; whether each was found among the imports.
bool Swap(bool limited) {
  const std::pair<void*, void*> calls[] = {
      {reinterpret_cast<void*>(own.createFile), reinterpret_cast<void*>(LimitedCreateFile)},
      {reinterpret_cast<void*>(own.findFirstFile), reinterpret_cast<void*>(LimitedFindFirstFile)},
      {reinterpret_cast<void*>(own.getFileAttributes), reinterpret_cast<void*>(LimitedGetFileAttributes)},
      {reinterpret_cast<void*>(own.getShortPathName), reinterpret_cast<void*>(LimitedGetShortPathName)},
      {reinterpret_cast<void*>(own.deleteFile), reinterpret_cast<void*>(LimitedDeleteFile)},
      {reinterpret_cast<void*>(own.moveFile), reinterpret_cast<void*>(LimitedMoveFile)},
  };
  bool all = true;
  for (const auto& [ownCall, limitedCall] : calls)
    all = (limited ? Redirect(ownCall, limitedCall) : Redirect(limitedCall, ownCall)) > 0 && all;
  return all;
}

}  // namespace

TWindowsPathLimit::TWindowsPathLimit() : limited_(Swap(true)) {}

TWindowsPathLimit::~TWindowsPathLimit() { Swap(false); }
