// The files floor, in this process, on paths past MAX_PATH, with the file calls refusing such a path
// as Windows does. Windows without long paths switched on (before Windows 10 1607, or without the
// system's LongPathsEnabled) refuses a path whose full form has MAX_PATH characters or more unless
// it carries the \\?\ prefix; Wine takes any, so here the calls of this exe are made to refuse.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "driver.h"
#include "lang/lang_file.h"
#include "system/file_io.h"
#include "system/files.h"
#include "system/ini_file.h"
#include "system/text_file.h"

namespace {

// The system's own calls, which the import table held before the refusing ones took their place.
struct TSystemCalls {
  decltype(&CreateFileW) createFile;
  decltype(&FindFirstFileW) findFirstFile;
  decltype(&GetFileAttributesW) getFileAttributes;
  decltype(&GetShortPathNameW) getShortPathName;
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

// Points each of this exe's import table entries that holds `from` at `to`: every call that the
// program's code linked into this exe makes of that function then goes to `to`. Fails when no
// entry held it.
void Redirect(void* from, void* to) {
  int redirected = 0;
  auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* const nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name != 0; ++library) {
    for (auto* entry = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk); entry->u1.Function != 0;
         ++entry) {
      if (reinterpret_cast<void*>(entry->u1.Function) != from) continue;
      DWORD protection = 0;
      ASSERT_TRUE(VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, PAGE_READWRITE, &protection));
      entry->u1.Function = reinterpret_cast<ULONG_PTR>(to);
      VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, protection, &protection);
      ++redirected;
    }
  }
  ASSERT_GT(redirected, 0) << "no import of the call";
}

// While it lives, the file calls of this process refuse a long path without the prefix, as Windows
// does.
class TWindowsPathLimit {
 public:
  TWindowsPathLimit() { Swap(true); }
  ~TWindowsPathLimit() { Swap(false); }
  TWindowsPathLimit(const TWindowsPathLimit&) = delete;
  TWindowsPathLimit& operator=(const TWindowsPathLimit&) = delete;

 private:
  static void Swap(bool limited) {
    const std::pair<void*, void*> calls[] = {
        {reinterpret_cast<void*>(own.createFile), reinterpret_cast<void*>(LimitedCreateFile)},
        {reinterpret_cast<void*>(own.findFirstFile), reinterpret_cast<void*>(LimitedFindFirstFile)},
        {reinterpret_cast<void*>(own.getFileAttributes), reinterpret_cast<void*>(LimitedGetFileAttributes)},
        {reinterpret_cast<void*>(own.getShortPathName), reinterpret_cast<void*>(LimitedGetShortPathName)},
    };
    for (const auto& [ownCall, limitedCall] : calls)
      limited ? Redirect(ownCall, limitedCall) : Redirect(limitedCall, ownCall);
  }
};

void MakeFile(const std::wstring& path, const std::string& bytes) {
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  CloseHandle(file);
}

// A program folder deep in a tree: its path is over 300 characters, its last folder's name in Greek
// letters, which neither code page 1251 nor 1252 holds, and each folder's own name short enough
// for the 255 characters that a name may have.
class LongPaths : public testing::Test {
 protected:
  LongPaths()
      : folder(L"long paths"),
        relative(L"long " + std::wstring(100, L'a') + L"\\" + std::wstring(100, L'b') + L"\\"),
        last(L"Ωμέγα " + std::wstring(60, L'c') + L"\\"),
        deep(folder.WidePathOf(relative) + last) {
    for (std::wstring::size_type slash = folder.WidePath().size(); slash != std::wstring::npos;
         slash = deep.find(L'\\', slash + 1))
      CreateDirectoryW(deep.substr(0, slash).c_str(), nullptr);
    MakeFile(deep + L"config.ini", "[plotwright]\r\nlang=es\r\npassword=Secret\r\n");
    MakeFile(deep + L"ru.lng", "ru source\r\nru output\r\n");
    MakeFile(deep + L"story.txt", "");
    SetCurrentDirectoryW(folder.WidePath().c_str());
  }
  ~LongPaths() override { SetCurrentDirectoryW(WideFromAnsi(TestFolder()).c_str()); }

  TProgramFolder folder;
  const std::wstring relative;  // from the folder, where the tests run, to the deep one's parent
  const std::wstring last;      // the deep folder's own name
  const std::wstring deep;
};

TEST_F(LongPaths, FilesAndFoldersAreFound) {
  const std::wstring up = deep + L"..\\" + last;
  ASSERT_GE(deep.size(), 300u);
  const TWindowsPathLimit limit;
  const struct {
    const char* name;
    std::function<bool()> found;
  } cases[] = {
      {"a file", [&] { return FileExists(deep + L"story.txt"); }},
      {"a file, named from the current folder", [&] { return FileExists(relative + last + L"story.txt"); }},
      {"a file, named through ..", [&] { return FileExists(up + L"story.txt"); }},
      {"a folder, as no file", [&] { return !FileExists(deep.substr(0, deep.size() - 1)); }},
      {"a missing file, as missing", [&] { return !FileExists(deep + L"missing.txt"); }},
      {"a folder", [&] { return FolderExists(deep); }},
      {"a file, as no folder", [&] { return !FolderExists(deep + L"story.txt"); }},
      {"a file or folder", [&] { return Exists(deep + L"ru.lng") && Exists(up) && !Exists(deep + L"missing.txt"); }},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.found()) << c.name;
}

// The program's own files in a folder deep in a tree: its settings and its language file.
TEST_F(LongPaths, SettingsAndLanguageFilesAreRead) {
  const TWindowsPathLimit limit;
  const TIniFile settings(deep + L"config.ini");
  EXPECT_EQ(settings.ReadFailure(), std::nullopt);
  EXPECT_EQ(settings.ReadString("plotwright", "lang", "ru"), "es");
  EXPECT_EQ(settings.ReadString("plotwright", "password", "Zq"), "Secret");

  TTextFile file(deep + L"ru.lng");
  const TLangTable table = ReadLangTable([&file](char* buffer, std::size_t size) { return file.Read(buffer, size); },
                                         file.Size(), WideFromAnsi);
  EXPECT_EQ(table[leSourceCaption], L"ru source");
  EXPECT_EQ(table[leOutputCaption], L"ru output");
}

// A failure to read is told with the path as the program named it, never in the prefixed form.
TEST_F(LongPaths, ReadFailureNamesThePathAsGiven) {
  const std::wstring path = deep + L"config.ini";
  // Another program holds the file without letting others read it.
  const TFileHandle held(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_NE(held.Get(), INVALID_HANDLE_VALUE);
  const TWindowsPathLimit limit;
  const TIniFile settings(path);
  ASSERT_TRUE(settings.ReadFailure());
  EXPECT_EQ(settings.ReadFailure()->rfind("Unable to read " + Utf8FromWide(path) + ": ", 0), 0u)
      << *settings.ReadFailure();
}

// The converter is given a short name where the code page cannot spell the path: the short form,
// as the user would write it, without the prefix; for a file yet to be made, its folder's short
// form and its own name.
TEST_F(LongPaths, ConverterNamesAreShortFormsWithoutThePrefix) {
  ASSERT_EQ(ExactAnsi(deep), std::nullopt);
  std::optional<std::string> source;
  std::optional<std::string> output;
  {
    const TWindowsPathLimit limit;
    source = AnsiFileName(deep + L"story.txt");
    output = AnsiFileName(deep + L"story.gam");
  }
  ASSERT_TRUE(source);
  ASSERT_TRUE(output);
  // On the same drive, in no prefixed form, and the same file.
  EXPECT_EQ(source->substr(0, 3), Ansi(deep.substr(0, 3))) << *source;
  EXPECT_TRUE(SameFile(WideFromAnsi(*source), deep + L"story.txt")) << *source;
  EXPECT_EQ(*output, source->substr(0, source->rfind('\\') + 1) + "story.gam");
}

}  // namespace
