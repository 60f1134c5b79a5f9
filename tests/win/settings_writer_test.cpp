// The settings file's writer, in this process, with the system's replace and move calls given
// outcomes that Windows documents but that Wine or this disk never give: what each leaves of the
// user's file, and what the user is told.
#include <gtest/gtest.h>

#include <thread>

#include "driver.h"
#include "portable/exception.h"
#include "system/file_moves.h"
#include "system/ini_file.h"

namespace {

// What the injected ReplaceFileW does, as Windows documents each outcome for the arguments given.
enum class TReplaceOutcome {
  Replaced,  // the system's own call
  FileNotFound,
  AccessDenied,
  SharingViolation,
  UnableToRemoveReplaced,  // 1175: both files keep their names
  // 1176: the new file could not be renamed; with a backup name both keep their names, without
  // one the old file is gone.
  UnableToMoveReplacement,
  // 1176 with the old file gone whatever the arguments: a system that does otherwise than
  // documented must not lose the user's text either.
  UnableToMoveReplacementOldGone,
  // 1177: the old file is under the backup's name (another one without a backup name), the new
  // one under its own, with the old one's attributes.
  UnableToMoveReplacement2,
};

// Which moves another program's handle refuses, as a sharing violation.
enum class THeld { Nothing, NewFile, Everything };

struct TInjected {
  TReplaceOutcome replace = TReplaceOutcome::Replaced;
  THeld held = THeld::Nothing;
  std::wstring newFileName;  // the writer's first new file
};
TInjected injected;

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

BOOL WINAPI InjectedReplace(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID exclude,
                            LPVOID reserved) {
  switch (injected.replace) {
    case TReplaceOutcome::Replaced:
      return ReplaceFileW(replaced, replacement, backup, flags, exclude, reserved);
    case TReplaceOutcome::FileNotFound:
      return Fail(ERROR_FILE_NOT_FOUND);
    case TReplaceOutcome::AccessDenied:
      return Fail(ERROR_ACCESS_DENIED);
    case TReplaceOutcome::SharingViolation:
      return Fail(ERROR_SHARING_VIOLATION);
    case TReplaceOutcome::UnableToRemoveReplaced:
      return Fail(ERROR_UNABLE_TO_REMOVE_REPLACED);
    case TReplaceOutcome::UnableToMoveReplacement:
      if (!backup) DeleteFileW(replaced);
      return Fail(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
    case TReplaceOutcome::UnableToMoveReplacementOldGone:
      DeleteFileW(replaced);
      return Fail(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
    case TReplaceOutcome::UnableToMoveReplacement2:
      SetFileAttributesW(replacement, GetFileAttributesW(replaced));
      MoveFileExW(replaced, backup ? backup : (std::wstring(replaced) + L"~RF1.TMP").c_str(), 0);
      return Fail(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
  }
  return Fail(ERROR_INVALID_PARAMETER);
}

BOOL WINAPI InjectedMove(LPCWSTR from, LPCWSTR to, DWORD flags) {
  if (injected.held == THeld::Everything || (injected.held == THeld::NewFile && from == injected.newFileName))
    return Fail(ERROR_SHARING_VIOLATION);
  return MoveFileExW(from, to, flags);
}

class SettingsWriter : public testing::Test {
 protected:
  SettingsWriter() : folder(L"settings writer") {
    folder.Remove("plotwright.exe");  // only the settings file is looked at
    FileMoves() = {InjectedReplace, InjectedMove};
  }
  ~SettingsWriter() override {
    FileMoves() = {ReplaceFileW, MoveFileExW};
    injected = {};
  }

  std::wstring FileName() const { return folder.WidePathOf(L"config.ini"); }

  // Writes the language into config.ini: the error's text, or nothing when it was written.
  std::string WriteLanguage(const std::wstring& code) {
    TIniFile settings(FileName());
    try {
      settings.WriteString("plotwright", "lang", code);
    } catch (const Exception& error) {
      return error.what();
    }
    return {};
  }

  TProgramFolder folder;
};

const std::string kSettings = "[plotwright]\r\npassword=Secret\r\n\r\n[my notes]\r\n; the user's own\r\n";
const std::string kWritten = "[plotwright]\r\npassword=Secret\r\nlang=es\r\n\r\n[my notes]\r\n; the user's own\r\n";

// Each outcome leaves a complete config.ini under its own name, or under a name the user is told,
// and no other file.
TEST_F(SettingsWriter, EveryOutcomeOfTheReplaceKeepsTheUserFileWhole) {
  // The error's text, in UTF-8.
  const std::string unable = "Unable to write to " + Utf8FromWide(FileName());
  const struct {
    const char* name;
    TReplaceOutcome replace;
    THeld held;
    std::string file;  // where the user's text is afterwards
    std::string bytes;
    std::string told;
  } cases[] = {
      {"replaced", TReplaceOutcome::Replaced, THeld::Nothing, "config.ini", kWritten, ""},
      {"file not found", TReplaceOutcome::FileNotFound, THeld::Everything, "config.ini", kWritten, ""},
      {"access denied", TReplaceOutcome::AccessDenied, THeld::Everything, "config.ini", kWritten, ""},
      {"sharing violation", TReplaceOutcome::SharingViolation, THeld::Everything, "config.ini", kWritten, ""},
      {"1175", TReplaceOutcome::UnableToRemoveReplaced, THeld::Everything, "config.ini", kWritten, ""},
      {"1176", TReplaceOutcome::UnableToMoveReplacement, THeld::Everything, "config.ini", kWritten, ""},
      {"1176, the old file gone", TReplaceOutcome::UnableToMoveReplacementOldGone, THeld::Nothing, "config.ini",
       kWritten, ""},
      {"1176, the old file gone, every move refused", TReplaceOutcome::UnableToMoveReplacementOldGone,
       THeld::Everything, "config.ini.new", kWritten, unable + ": the file is kept whole as " +
       Utf8FromWide(folder.WidePathOf(L"config.ini.new"))},
      {"1177", TReplaceOutcome::UnableToMoveReplacement2, THeld::Nothing, "config.ini", kWritten, ""},
      {"1177, the new file held", TReplaceOutcome::UnableToMoveReplacement2, THeld::NewFile, "config.ini", kSettings,
       unable},
      {"1177, every move refused", TReplaceOutcome::UnableToMoveReplacement2, THeld::Everything, "config.ini.old",
       kSettings, unable + ": the file is kept whole as " +
       Utf8FromWide(folder.WidePathOf(L"config.ini.old"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : FilesIn(folder)) folder.Remove(name);
    folder.WriteFile("config.ini", kSettings);
    SetFileAttributesW(FileName().c_str(), FILE_ATTRIBUTE_HIDDEN);
    injected = {c.replace, c.held, folder.WidePathOf(L"config.ini.new")};
    EXPECT_EQ(WriteLanguage(L"es"), c.told);
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{c.file});
    EXPECT_EQ(folder.ReadFile(c.file), c.bytes);
    EXPECT_TRUE(GetFileAttributesA(folder.PathOf(c.file).c_str()) & FILE_ATTRIBUTE_HIDDEN);
  }
}

// Another copy of the program starts while a replace has the file under no name: it waits for the
// new one to take the name, and reads the user's settings, never none.
TEST_F(SettingsWriter, StartDuringAReplaceReadsTheFileOnceInPlace) {
  folder.WriteFile("config.ini.new", kWritten);
  std::thread replace([&] {
    Sleep(200);  // the other copy's replace, a moment after this start looked
    MoveFileExW(folder.WidePathOf(L"config.ini.new").c_str(), FileName().c_str(), 0);
  });
  const TIniFile settings(FileName());
  replace.join();
  EXPECT_EQ(settings.ReadFailure(), std::nullopt);
  EXPECT_EQ(settings.ReadString("plotwright", "password", "Zq"), "Secret");
  EXPECT_EQ(settings.ReadString("plotwright", "lang", "ru"), "es");
}

}  // namespace
