// config.ini as the user's editor saves it, and passwords in letters that the code page lacks: the
// password the converter gets is the one the user wrote or typed, or none at all, never a near one.
#include <gtest/gtest.h>

#include "portable/journal_text.h"
#include "settings_fixture.h"
#include "system/system_error.h"

namespace {

// The ways Notepad saves a file: in the code page, UTF-8 without and with a byte-order mark, and
// UTF-16 ("Unicode") with one.
enum class TSaved { CodePage, Utf8, Utf8WithMark, Utf16 };

std::string Saved(const std::wstring& text, TSaved how) {
  switch (how) {
    case TSaved::CodePage:
      return Encoded(text, 1251);
    case TSaved::Utf8:
      return Encoded(text, CP_UTF8);
    case TSaved::Utf8WithMark:
      return "\xEF\xBB\xBF" + Encoded(text, CP_UTF8);
    case TSaved::Utf16:
      return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  }
  return {};
}

TEST_F(SettingsFile, ValuesMeanWhatTheUserWroteInEveryEncoding) {
  ASSERT_EQ(GetACP(), 1251u);
  const std::wstring settings = L"[plotwright]\r\nlang=es\r\npassword=Пароль\r\n";
  for (const TSaved how : {TSaved::CodePage, TSaved::Utf8, TSaved::Utf8WithMark, TSaved::Utf16}) {
    SCOPED_TRACE(static_cast<int>(how));
    folder.WriteFile("config.ini", Saved(settings, how));
    TRunningApp app(folder);
    EXPECT_EQ(app.Text(idLabel1), "es source");
    EXPECT_EQ(app.Text(idPass), Ansi(L"Пароль"));
    app.SetText(idPass, "");  // the default password, from the file
    app.Click(idRu);
    EXPECT_TRUE(WaitUntil([&] { return app.Text(idLabel1) == "ru source"; }));
    std::vector<std::wstring> arguments = Convert(app);
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(arguments.back(), L"pПароль");
    // The language is remembered in the file's own encoding, with its mark, and nothing else changes.
    EXPECT_EQ(folder.ReadFile("config.ini"), Saved(L"[plotwright]\r\nlang=ru\r\npassword=Пароль\r\n", how));
  }
}

TEST_F(SettingsFile, PasswordTheCodePageCannotSpellIsNeverReplaced) {
  folder.WriteFile("config.ini", Saved(L"[plotwright]\r\npassword=Κωδικός\r\n", TSaved::Utf8));
  TRunningApp app(folder);
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(TRunningApp::BoxHasIcon(box));
  const std::string text = TRunningApp::BoxText(box);
  EXPECT_NE(text.find(folder.PathOf("config.ini")), std::string::npos) << text;
  app.CloseBox(box);
  EXPECT_EQ(app.Text(idLabel1), "ru source");  // the rest of start-up was done
  EXPECT_EQ(app.Text(idPass), "");
  ExpectRefused(app, kSavedPasswordUnspellable);

  // A password typed into the box is passed as usual.
  app.SetText(idPass, "typed");
  EXPECT_EQ(Convert(app).back(), L"ptyped");
}

// Keys typed into the masked box, not a text set from outside: what the user's keyboard gives.
TEST_F(SettingsFile, TypedPasswordIsPassedAsTypedOrNotAtAll) {
  TRunningApp app(folder);
  const struct {
    std::wstring typed;
    bool spelled;  // by code page 1251
  } cases[] = {{L"Пароль ñ", false}, {L"Contraseña", false}, {L"Пароль ё", true}};
  for (const auto& c : cases) {
    app.Activate();
    PostMessageA(app.MainWindow(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(app.Control(idPass)), TRUE);
    ASSERT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idPass); }));
    TRunningApp::TypeText(c.typed);  // replaces the whole text, which the focus selected
    ASSERT_TRUE(WaitUntil([&] { return WideWindowText(app.Control(idPass)) == c.typed; }))
        << WideWindowText(app.Control(idPass));
    if (c.spelled) {
      EXPECT_EQ(Convert(app).back(), L"p" + c.typed);
    } else {
      ExpectRefused(app, kTypedPasswordUnspellable);
    }
  }
}

// Another program holds config.ini without sharing it while the program starts: what it says is
// unknown, and is never taken for an empty file.
TEST_F(SettingsFile, FileThatCannotBeReadAtStartUpIsToldAndNeverGuessed) {
  const std::string settings = "[plotwright]\r\nlang=es\r\npassword=Secret\r\n";
  folder.WriteFile("config.ini", settings);
  THeldFile held(folder.PathOf("config.ini"), GENERIC_READ, 0);
  TRunningApp app(folder);
  const std::string text = StartUpBox(app, "Unable to read " + folder.PathOf("config.ini") + ": ");
  EXPECT_GT(text.size(), ("Unable to read " + folder.PathOf("config.ini") + ": .").size()) << "no reason given";
  EXPECT_EQ(app.Text(idLabel1), "ru source");  // the language used when none is saved
  EXPECT_EQ(app.Text(idErr), "");              // the converter was looked for
  EXPECT_EQ(app.Text(idPass), "");             // no built-in password in place of the saved one
  ExpectRefused(app, kSavedPasswordUnread);
  held.Release();
  EXPECT_EQ(folder.ReadFile("config.ini"), settings);  // start-up wrote no guess

  // Once it can be read again, a language press remembers the language as usual.
  app.Click(idRu);
  EXPECT_TRUE(WaitUntil([&] { return folder.ReadFile("config.ini") == "[plotwright]\r\nlang=ru\r\npassword=Secret\r\n"; }))
      << folder.ReadFile("config.ini");
  EXPECT_FALSE(app.BoxOpen());
}

// No settings file is that large: it is told as one that cannot be read, and never written over.
TEST_F(SettingsFile, FileLargerThanAnySettingsFileIsToldAndLeftAlone) {
  const std::string settings = "[plotwright]\r\nlang=es\r\n;" + std::string(1 << 20, 'x') + "\r\n";
  folder.WriteFile("config.ini", settings);
  TRunningApp app(folder);
  EXPECT_EQ(StartUpBox(app, ""),
            "Unable to read " + folder.PathOf("config.ini") + ": it is larger than 1 MB, which no settings file is.");
  EXPECT_EQ(app.Text(idLabel1), "ru source");
  EXPECT_EQ(app.Text(idPass), "");
  ExpectUnwritable(app, idEs);
  EXPECT_EQ(app.Text(idLabel1), "es source");
  ExpectUnwritable(app, idRu);
  EXPECT_TRUE(folder.ReadFile("config.ini") == settings);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"config.ini", "es.lng", "plotc.exe", "plotwright.exe",
                                                        "ru.lng", "story.txt"}));
}

// A read-only file, and one that another program reads without letting others write it: the
// language is not remembered, and the file is as it was.
TEST_F(SettingsFile, FileThatCannotBeWrittenStaysAsItWas) {
  const std::string settings = "[plotwright]\r\nlang=es\r\n";
  const struct {
    const char* name;
    bool readOnly;
    DWORD sharing;  // of the other program that holds it open, when one does
  } cases[] = {{"read-only", true, 0}, {"held without write sharing", false, FILE_SHARE_READ}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.WriteFile("config.ini", settings);
    if (c.readOnly) SetFileAttributesA(folder.PathOf("config.ini").c_str(), FILE_ATTRIBUTE_READONLY);
    std::optional<THeldFile> held;
    if (!c.readOnly) held.emplace(folder.PathOf("config.ini"), GENERIC_READ, c.sharing);
    {
      TRunningApp app(folder);
      // A file held open is in use, which the box says with the system's reason.
      const std::string told = c.readOnly ? UnableToWriteSettings(folder)
                                          : "Unable to write to " + folder.PathOf("config.ini") + ": " +
                                                Ansi(WideFromUtf8Text(SysErrorMessage(ERROR_SHARING_VIOLATION)));
      EXPECT_EQ(StartUpBox(app, ""), told);
      EXPECT_EQ(app.Text(idLabel1), "es source");
      EXPECT_EQ(app.ClickForBox(idRu), told);
    }
    held.reset();
    SetFileAttributesA(folder.PathOf("config.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(folder.ReadFile("config.ini"), settings);
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"config.ini", "es.lng", "plotc.exe", "plotwright.exe",
                                                          "ru.lng", "story.txt"}));
  }
}

// A hidden file stays hidden. What crashes of earlier versions' writes left beside the file, copies
// of the password, goes with the next write, and only with a write.
TEST_F(SettingsFile, HiddenFileStaysHiddenAndLeftoversOfCrashesGo) {
  const std::string config = folder.PathOf("config.ini");
  folder.WriteFile("config.ini", "[plotwright]\r\nlang=es\r\npassword=Secret\r\n");
  SetFileAttributesA(config.c_str(), FILE_ATTRIBUTE_HIDDEN);
  for (const char* leftover : {"config.ini.new", "config.ini.new1"})
    folder.WriteFile(leftover, "[plotwright]\r\nlang=ru\r\npassword=Secret\r\n");
  TRunningApp app(folder);
  EXPECT_EQ(app.Text(idLabel1), "es source");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"config.ini", "config.ini.new", "config.ini.new1", "es.lng",
                                                        "plotc.exe", "plotwright.exe", "ru.lng", "story.txt"}));
  app.Click(idRu);
  EXPECT_TRUE(WaitUntil([&] { return app.Text(idLabel1) == "ru source"; }));
  app.Sync();
  EXPECT_FALSE(app.BoxOpen());
  EXPECT_EQ(folder.ReadFile("config.ini"), "[plotwright]\r\nlang=ru\r\npassword=Secret\r\n");
  EXPECT_EQ(GetFileAttributesA(config.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"config.ini", "es.lng", "plotc.exe", "plotwright.exe",
                                                        "ru.lng", "story.txt"}));
}

// What a crash or a failure of an earlier version's write could leave, a replace that took the
// user's file from its name and did not put the new one there: the next start finds the user's
// settings by itself, with no box, and puts them under config.ini, and the presses after it keep
// every line of the user's. The backup that a box of those versions may have named stays.
TEST_F(SettingsFile, StartFindsTheUserTextThatAnEarlierVersionLeftUnderAnotherName) {
  const std::string older = "[plotwright]\r\nlang=ru\r\npassword=Older\r\n; the user's own\r\n";
  const std::string newer = "[plotwright]\r\nlang=es\r\npassword=Secret\r\n; the user's own\r\n";
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string found;
    std::vector<std::string> left;  // of those files, once the language is pressed
  } cases[] = {
      {"the old and the new text beside", {{"config.ini.old", older}, {"config.ini.new", newer}}, newer,
       {"config.ini.old"}},
      {"the new text alone", {{"config.ini.new", newer}}, newer, {}},
      {"the old text alone", {{"config.ini.old", newer}}, newer, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Remove("config.ini");
    for (const auto& [name, text] : c.files) folder.WriteFile(name, text);
    {
      TRunningApp app(folder);
      EXPECT_EQ(app.Text(idLabel1), "es source");
      EXPECT_FALSE(app.BoxOpen());
      EXPECT_EQ(app.Text(idPass), "Secret");
      app.SetText(idPass, "");
      EXPECT_EQ(Press(app), "es started");
      const std::vector<std::wstring> arguments = folder.ConverterWideArguments();
      ASSERT_FALSE(arguments.empty());
      EXPECT_EQ(arguments.back(), L"pSecret");
      EXPECT_EQ(folder.ReadFile("config.ini"), c.found);
      app.Click(idRu);
      EXPECT_TRUE(WaitUntil([&] { return app.Text(idLabel1) == "ru source"; }));
      app.Sync();
      EXPECT_FALSE(app.BoxOpen());
    }
    EXPECT_EQ(folder.ReadFile("config.ini"), "[plotwright]\r\nlang=ru\r\npassword=Secret\r\n; the user's own\r\n");
    std::vector<std::string> files = {"config.ini", "es.lng", "plotc.exe", "plotwright.exe", "ru.lng", "story.txt"};
    files.insert(files.begin() + 1, c.left.begin(), c.left.end());
    EXPECT_EQ(FilesIn(folder), files);
    for (const std::string& name : c.left) folder.Remove(name);
  }
}

// What a crash in the middle of a write in place leaves, made by hand: the file holds some of the
// new text over the old one, and the journal beside it the old text, whole. The next start puts
// the old text back by itself, with no box, and reads the user's password.
TEST_F(SettingsFile, StartPutsBackTheTextOfAWriteThatDidNotFinish) {
  const std::string settings = "[plotwright]\r\nlang=es\r\nnote=a note of some length\r\npassword=Secret\r\n";
  folder.WriteFile("config.ini", "[plotwright]\r\nlang=es\r\nnote=x\r\npassword=Secret\r\nassword=Secret\r\n");
  const HANDLE file = CreateFileW(folder.WidePathOf(L"config.ini").c_str(), 0, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION identity = {};
  ASSERT_TRUE(GetFileInformationByHandle(file, &identity));
  CloseHandle(file);
  folder.WriteFile("config.ini.journal",
                   JournalBytes({identity.dwVolumeSerialNumber,
                                 static_cast<std::uint64_t>(identity.nFileIndexHigh) << 32 | identity.nFileIndexLow},
                                settings));
  {
    TRunningApp app(folder);
    EXPECT_EQ(app.Text(idLabel1), "es source");
    EXPECT_FALSE(app.BoxOpen());
    EXPECT_EQ(app.Text(idPass), "Secret");
  }
  EXPECT_EQ(folder.ReadFile("config.ini"), settings);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"config.ini", "es.lng", "plotc.exe", "plotwright.exe",
                                                        "ru.lng", "story.txt"}));
}

// A config.ini that a package manager keeps in its own folder through a hard link, so that the
// settings outlive an update of the program: after a press every name holds the new text, as the
// file stays the one file.
TEST_F(SettingsFile, HardLinkedFileStaysOneFile) {
  folder.WriteFile("config.ini", "[plotwright]\r\nlang=es\r\npassword=Secret\r\n");
  const std::wstring kept = folder.WidePathOf(L"persist.ini");
  ASSERT_TRUE(CreateHardLinkW(kept.c_str(), folder.WidePathOf(L"config.ini").c_str(), nullptr));
  {
    TRunningApp app(folder);
    app.Click(idRu);
    EXPECT_TRUE(WaitUntil([&] { return app.Text(idLabel1) == "ru source"; }));
    app.Sync();
    EXPECT_FALSE(app.BoxOpen());
  }
  for (const char* name : {"config.ini", "persist.ini"})
    EXPECT_EQ(folder.ReadFile(name), "[plotwright]\r\nlang=ru\r\npassword=Secret\r\n") << name;
  EXPECT_TRUE(SameFile(kept, folder.WidePathOf(L"config.ini")));
  folder.Remove("persist.ini");
}

// The file's last change, as the system keeps it.
FILETIME LastWriteTime(const std::string& path) {
  FILETIME written = {};
  const HANDLE file = CreateFileW(WideFromAnsi(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  GetFileTime(file, nullptr, nullptr, &written);
  CloseHandle(file);
  return written;
}

// A start that finds its language saved, and a press of that language, write nothing: no new
// file, no flush, no replace.
TEST_F(SettingsFile, LanguageSavedAlreadyIsNotWrittenAgain) {
  const std::string settings = "[plotwright]\r\nlang=es\r\npassword=Secret\r\n";
  folder.WriteFile("config.ini", settings);
  const std::string config = folder.PathOf("config.ini");
  const FILETIME longAgo = {0xC89DC000, 0x01C07385};  // the first of January, 2001
  const HANDLE file = CreateFileA(config.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &longAgo));
  CloseHandle(file);
  {
    TRunningApp app(folder);
    EXPECT_EQ(app.Text(idLabel1), "es source");
    app.Click(idEs);
    app.Sync();
    EXPECT_FALSE(app.BoxOpen());
  }
  EXPECT_EQ(folder.ReadFile("config.ini"), settings);
  const FILETIME written = LastWriteTime(config);
  EXPECT_EQ(std::make_pair(written.dwHighDateTime, written.dwLowDateTime),
            std::make_pair(longAgo.dwHighDateTime, longAgo.dwLowDateTime));
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"config.ini", "es.lng", "plotc.exe", "plotwright.exe",
                                                        "ru.lng", "story.txt"}));
}

// Both of start-up's notices are shown, one after the other.
TEST_F(SettingsFile, EveryStartUpNoticeIsShown) {
  folder.WriteFile("config.ini", Saved(L"[plotwright]\r\npassword=Κωδικός\r\n", TSaved::Utf8));
  SetFileAttributesA(folder.PathOf("config.ini").c_str(), FILE_ATTRIBUTE_READONLY);
  TRunningApp app(folder);
  EXPECT_EQ(StartUpBox(app, ""), UnableToWriteSettings(folder));
  const std::string password = StartUpBox(app, "");
  EXPECT_NE(password.find(folder.PathOf("config.ini")), std::string::npos) << password;
  EXPECT_NE(password, UnableToWriteSettings(folder));
  EXPECT_EQ(app.Text(idPass), "");
  SetFileAttributesA(folder.PathOf("config.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A volume with no room left, as a full disk, a quota or a share that drops leave a write: the
// start-up write, which adds the language to the user's file, stops part-way. The user's file is
// as it was, byte for byte, and no file of the attempt is left.
TEST(FullVolume, WriteThatStopsPartWayLeavesTheFileAsItWas) {
  // Mounted by the test's fixture, tests/win/full_volume, where this folder is made.
  TProgramFolder folder("full volume");
  folder.AddLanguage("ru", TestLanguage("ru"));
  const std::string settings = SettingsOfOnePage("");
  folder.WriteFile("config.ini", settings);
  FillVolume(folder);
  ExpectStartUpUnableToWrite(folder);
  EXPECT_TRUE(folder.ReadFile("config.ini") == settings) << folder.ReadFile("config.ini").substr(4000);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"config.ini", "filler", "plotwright.exe", "ru.lng"}));
  folder.Remove("filler");
}

}  // namespace
