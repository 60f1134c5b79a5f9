// config.ini that the user may write, in a program folder where they may make no file: a program
// folder under Program Files whose installer granted the user the settings and language files
// alone. Run as a user who is not root by tests/win/locked_folder, which makes the folders. The
// settings file is written in place: the language is remembered with no box, and on a full disk
// the file is whole, with the language remembered wherever the file's own room holds it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "portable/exception.h"
#include "settings_fixture.h"
#include "system/ini_file.h"

namespace {

const std::vector<std::string> kProgramFiles = {"config.ini", "es.lng", "plotwright.exe", "ru.lng"};

// A folder whose settings and language files the test may write, and in which it may make none.
TProgramFolder LockedFolder(const wchar_t* name) {
  TProgramFolder folder = TProgramFolder::Prepared(name);
  const HANDLE made =
      CreateFileW(folder.WidePathOf(L"made by the test").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  EXPECT_EQ(made, INVALID_HANDLE_VALUE) << "the folder takes new files: the test runs as root";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  if (made != INVALID_HANDLE_VALUE) CloseHandle(made);
  folder.AddLanguage("ru", TestLanguage("ru"));
  folder.AddLanguage("es", TestLanguage("es"));
  return folder;
}

// Starts the program and waits for its first window: the main window, or a box at start-up.
void WaitForStart(TRunningApp& app) {
  ASSERT_TRUE(WaitUntil([&] { return app.MainWindowShown() || app.BoxOpen(); }));
}

TEST(LockedFolder, LanguageIsRememberedInPlace) {
  const TProgramFolder folder = LockedFolder(L"locked");
  folder.WriteFile("config.ini", "[plotwright]\r\npassword=Secret\r\n");
  {
    TRunningApp app(folder);
    WaitForStart(app);
    ASSERT_FALSE(app.BoxOpen()) << "at start-up: " << TRunningApp::BoxText(app.WaitForBox());
    EXPECT_EQ(app.Text(idLabel1), "ru source");
    EXPECT_EQ(folder.ReadFile("config.ini"), "[plotwright]\r\npassword=Secret\r\nlang=ru\r\n");
    app.Click(idEs);
    EXPECT_TRUE(WaitUntil([&] { return app.Text(idLabel1) == "es source"; }));
    app.Sync();
    EXPECT_FALSE(app.BoxOpen());
    EXPECT_EQ(folder.ReadFile("config.ini"), "[plotwright]\r\npassword=Secret\r\nlang=es\r\n");
  }
  EXPECT_EQ(FilesIn(folder), kProgramFiles);
}

TEST(LockedFolder, FullDiskLeavesTheFileWholeAndRemembersWhereItsRoomHolds) {
  const TProgramFolder folder = LockedFolder(L"full");
  folder.WriteFile("config.ini", SettingsOfOnePage("lang=es\r\n"));
  FillVolume(folder);

  // The new language takes the old one's room.
  {
    TRunningApp app(folder);
    WaitForStart(app);
    ASSERT_FALSE(app.BoxOpen()) << "at start-up: " << TRunningApp::BoxText(app.WaitForBox());
    EXPECT_EQ(app.Text(idLabel1), "es source");
    app.Click(idRu);
    EXPECT_TRUE(WaitUntil([&] { return app.Text(idLabel1) == "ru source"; }));
    app.Sync();
    EXPECT_FALSE(app.BoxOpen());
  }
  EXPECT_TRUE(folder.ReadFile("config.ini") == SettingsOfOnePage("lang=ru\r\n"))
      << folder.ReadFile("config.ini").substr(0, 40);

  // A language added to the file needs room the volume has not: the file is as it was.
  const std::string settings = SettingsOfOnePage("");
  folder.WriteFile("config.ini", settings);
  ExpectStartUpUnableToWrite(folder);
  EXPECT_TRUE(folder.ReadFile("config.ini") == settings) << folder.ReadFile("config.ini").substr(4000);
  std::vector<std::string> files = kProgramFiles;
  files.insert(files.begin() + 2, "filler");
  EXPECT_EQ(FilesIn(folder), files);
}

// A copy starting while another writes config.ini in place, the only way this folder lets it be
// written, reads the old text or the new one, never a mix of them: the password it finds is the
// user's. The writes move the password back and forth in the file, as a value of another length
// before it does.
TEST(LockedFolder, StartDuringAWriteReadsTheUserPassword) {
  const TProgramFolder folder = LockedFolder(L"locked");
  folder.WriteFile("config.ini", "[plotwright]\r\nnote=x\r\npassword=Secret\r\nlang=ru\r\n");
  std::atomic<bool> starting = true;
  std::atomic<int> written = 0;
  std::string failure;
  std::thread writes([&] {
    try {
      for (; starting; ++written)
        TIniFile(folder.WidePathOf(L"config.ini"))
            .WriteString("plotwright", "note", written % 2 ? L"x" : L"a note of some length, longer than the password");
    } catch (const Exception& error) {
      failure = error.what();
    }
  });
  for (int start = 0; start < 12; ++start) {
    SCOPED_TRACE(start);
    TRunningApp app(folder);
    WaitForStart(app);
    if (app.BoxOpen()) {
      ADD_FAILURE() << "at start-up: " << TRunningApp::BoxText(app.WaitForBox());
      break;
    }
    EXPECT_EQ(app.Text(idPass), "Secret");
  }
  starting = false;
  writes.join();
  EXPECT_EQ(failure, "");
  EXPECT_GT(written, 12) << "the starts met no writes";
  const std::string settings = folder.ReadFile("config.ini");
  EXPECT_TRUE(settings == "[plotwright]\r\nnote=x\r\npassword=Secret\r\nlang=ru\r\n" ||
              settings == "[plotwright]\r\nnote=a note of some length, longer than the password\r\npassword=Secret\r\n"
                          "lang=ru\r\n")
      << settings;
  EXPECT_EQ(FilesIn(folder), kProgramFiles);
}

}  // namespace
