// config.ini as the user's editor saves it, and passwords in letters that the code page lacks: the
// password the converter gets is the one the user wrote or typed, or none at all, never a near one.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/control_ids.h"
#include "driver.h"

namespace {

// The ways Notepad saves a file: in the code page, UTF-8 without and with a byte-order mark, and
// UTF-16 ("Unicode") with one.
enum class TSaved { CodePage, Utf8, Utf8WithMark, Utf16 };

std::string Encoded(const std::wstring& text, UINT codePage) {
  const int length = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
  std::string bytes(length, '\0');
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
  return bytes;
}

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

// What a press says for a password that the code page cannot spell, in the program's Russian.
const std::wstring kTypedPasswordUnspellable =
    L"Пароль содержит буквы, которых нет в кодировке Windows: конвертер получил бы другой пароль. "
    L"Введите пароль другими буквами.";
const std::wstring kSavedPasswordUnspellable =
    L"Пароль из файла config.ini содержит буквы, которых нет в кодировке Windows, и его нельзя передать "
    L"конвертеру. Введите пароль в поле или исправьте его в config.ini.";

const std::wstring kSavedPasswordUnread =
    L"Файл config.ini не удалось прочитать при запуске, поэтому пароль по умолчанию неизвестен. "
    L"Введите пароль в поле.";

// The names of the files in the folder, sorted.
std::vector<std::string> FilesIn(const TProgramFolder& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(folder.WidePathOf(L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(Ansi(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

class SettingsFile : public testing::Test {
 protected:
  SettingsFile() : folder("settings file") {
    folder.AddConverter();
    folder.AddLanguage("ru", TestLanguage("ru"));
    folder.AddLanguage("es", TestLanguage("es"));
    folder.WriteFile("story.txt", "source");
  }

  // Presses the conversion button with the paths filled in and the password box as it stands: the
  // box that then opens.
  std::string Press(TRunningApp& app) {
    app.SetText(idTxt, folder.PathOf("story.txt"));
    app.SetText(idGam, "out.gam");
    return app.ClickForBox(idApply);
  }

  std::vector<std::wstring> Convert(TRunningApp& app) {
    EXPECT_EQ(Press(app), "ru started");
    return folder.ConverterWideArguments();
  }

  // Expects the press to say why nothing starts, and to lead to the password box.
  void ExpectRefused(TRunningApp& app, const std::wstring& message) {
    EXPECT_EQ(Press(app), Ansi(message));
    EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idPass); }));
    EXPECT_EQ(folder.ConverterWideArguments(3000), std::vector<std::wstring>{});  // it never started
  }

  // Expects the box that start-up shows, and closes it: its text, which starts with the one given.
  std::string StartUpBox(TRunningApp& app, const std::string& start) {
    const HWND box = app.WaitForBox();
    if (!box) {
      ADD_FAILURE() << "no box at start-up";
      return {};
    }
    EXPECT_TRUE(TRunningApp::BoxHasIcon(box));
    const std::string text = TRunningApp::BoxText(box);
    EXPECT_EQ(text.substr(0, start.size()), start);
    app.CloseBox(box);
    return text;
  }

  // Presses the language button, which cannot remember the language: the box says so.
  void ExpectUnwritable(TRunningApp& app, int button) {
    EXPECT_EQ(app.ClickForBox(button), UnableToWriteSettings(folder));
  }

  TProgramFolder folder;
};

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
      EXPECT_EQ(StartUpBox(app, ""), UnableToWriteSettings(folder));
      EXPECT_EQ(app.Text(idLabel1), "es source");
      ExpectUnwritable(app, idRu);
    }
    held.reset();
    SetFileAttributesA(folder.PathOf("config.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(folder.ReadFile("config.ini"), settings);
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"config.ini", "es.lng", "plotc.exe", "plotwright.exe",
                                                          "ru.lng", "story.txt"}));
  }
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
  ULARGE_INTEGER total;
  ASSERT_TRUE(GetDiskFreeSpaceExW(folder.WidePath().c_str(), nullptr, &total, nullptr));
  ASSERT_LE(total.QuadPart, 4u << 20) << "the folder is not on the small volume of its own";
  folder.AddLanguage("ru", TestLanguage("ru"));
  // 4096 bytes of the user's own: a password, a section and notes, and no language yet.
  std::string settings = "[plotwright]\r\npassword=Secret\r\n\r\n[my notes]\r\n";
  const std::string last = "the last line\r\n";
  while (settings.size() + last.size() < 4096) settings += "; a note of the user's\r\n";
  settings.resize(4096 - last.size(), ' ');
  settings += last;
  folder.WriteFile("config.ini", settings);
  // Fills what is left of the volume.
  const HANDLE filler = CreateFileW(folder.WidePathOf(L"filler").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                                    nullptr);
  ASSERT_NE(filler, INVALID_HANDLE_VALUE);
  const std::string block(4096, 'f');
  DWORD written = 0;
  while (WriteFile(filler, block.data(), block.size(), &written, nullptr) && written == block.size()) {
  }
  CloseHandle(filler);

  {
    TRunningApp app(folder);
    const HWND box = app.WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TRunningApp::BoxText(box), UnableToWriteSettings(folder));
    app.CloseBox(box);
    EXPECT_EQ(app.Text(idLabel1), "ru source");
  }
  EXPECT_TRUE(folder.ReadFile("config.ini") == settings) << folder.ReadFile("config.ini").substr(4000);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"config.ini", "filler", "plotwright.exe", "ru.lng"}));
  folder.Remove("filler");
}

}  // namespace
