// Paths past MAX_PATH with the file calls refusing them as Windows without long paths does, which
// Wine never does (path_limit.h): the files floor in this process, and the program, into which a
// message hook brings the same limit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/control_ids.h"
#include "driver.h"
#include "lang/lang_file.h"
#include "path_limit.h"
#include "system/file_io.h"
#include "system/files.h"
#include "system/ini_file.h"
#include "system/text_file.h"

namespace {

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
  ASSERT_TRUE(limit.Limited());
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
  };
  for (const auto& c : cases) EXPECT_TRUE(c.found()) << c.name;
}

// The program's own files in a folder deep in a tree: its settings and its language file.
TEST_F(LongPaths, SettingsAndLanguageFilesAreRead) {
  const TWindowsPathLimit limit;
  ASSERT_TRUE(limit.Limited());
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

// A press's write of the settings deep in a tree, under its lock and with its journal, and the start
// before it, which finds the user's text where an earlier version's write left it.
TEST_F(LongPaths, SettingsAreWritten) {
  const std::wstring config = deep + L"config.ini";
  ASSERT_TRUE(MoveFileExW(config.c_str(), (config + L".new").c_str(), 0));
  {
    const TWindowsPathLimit limit;
    ASSERT_TRUE(limit.Limited());
    TIniFile settings(config);
    EXPECT_EQ(settings.ReadFailure(), std::nullopt);
    EXPECT_EQ(settings.ReadString("plotwright", "password", "Zq"), "Secret");
    settings.WriteString("plotwright", "lang", L"ru");
  }
  std::string bytes(64, '\0');
  const HANDLE file = CreateFileW(config.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  EXPECT_EQ(bytes.substr(0, read), "[plotwright]\r\nlang=ru\r\npassword=Secret\r\n");
  for (const wchar_t* gone : {L".new", L".journal"})
    EXPECT_EQ(GetFileAttributesW((config + gone).c_str()), INVALID_FILE_ATTRIBUTES) << Ansi(gone);
}

// A failure to read is told with the path as the program named it, never in the prefixed form.
TEST_F(LongPaths, ReadFailureNamesThePathAsGiven) {
  const std::wstring path = deep + L"config.ini";
  // Another program holds the file without letting others read it.
  const TFileHandle held(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_NE(held.Get(), INVALID_HANDLE_VALUE);
  const TWindowsPathLimit limit;
  ASSERT_TRUE(limit.Limited());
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
  ASSERT_TRUE(limit.Limited());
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

// Limits the running program's file calls as Windows without long paths does, for the rest of its
// run: a message hook loads path_limit_hook.dll, beside the test, into its process.
void LimitPathsOf(TRunningApp& app) {
  const std::wstring name = L"plotwright-path-limit-" + std::to_wstring(app.ProcessId());
  const HANDLE limited = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
  const HMODULE library = LoadLibraryW((WideFromAnsi(TestFolder()) + L"path_limit_hook.dll").c_str());
  ASSERT_NE(library, nullptr);
  const auto hookProcedure =
      reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library, "PathLimitHook")));
  const HHOOK hook =
      SetWindowsHookExW(WH_GETMESSAGE, hookProcedure, library, GetWindowThreadProcessId(app.MainWindow(), nullptr));
  ASSERT_NE(hook, nullptr);
  PostMessageW(app.MainWindow(), WM_NULL, 0, 0);  // the hook's first call loads the library there
  EXPECT_EQ(WaitForSingleObject(limited, 10000), WAIT_OBJECT_0) << "the program's file calls were not limited";
  UnhookWindowsHookEx(hook);
  FreeLibrary(library);
  CloseHandle(limited);
}

// A source file deep in a tree, named on the command line: a press starts the converter, which gets
// the path as it was given.
TEST_F(LongPaths, DeepSourceIsConvertedUnderItsOwnPath) {
  folder.AddConverter();
  for (const char* code : {"ru", "es"}) folder.AddLanguage(code, TestLanguage(code));
  // In letters that the code page spells, past MAX_PATH wherever the tests' folder is.
  const std::wstring sourceFolder = folder.WidePathOf(relative) + std::wstring(60, L'd') + L"\\";
  CreateDirectoryW(sourceFolder.c_str(), nullptr);
  const std::wstring source = sourceFolder + L"story.txt";
  MakeFile(source, "");
  ASSERT_GE(source.size(), static_cast<std::size_t>(MAX_PATH));
  TRunningApp app(folder, L"\"" + source + L"\"", folder.WidePath());
  app.MainWindow();
  app.Sync();
  LimitPathsOf(app);
  EXPECT_EQ(app.ClickForShownBox(idApply), L"ru started");
  const std::vector<std::wstring> arguments = folder.ConverterWideArguments();
  ASSERT_GE(arguments.size(), 3u);
  EXPECT_EQ(arguments[1], source);
}

}  // namespace
