// The settings file's writer, in this process and in child processes of its own, with the steps
// of its write ended as a crash or a kill ends them, or failed as a share that drops fails them:
// what the next read finds of the user's file, and what the user is told.
#include <gtest/gtest.h>

#include <string>

#include "driver.h"
#include "portable/exception.h"
#include "system/files.h"
#include "system/ini_file.h"
#include "system/system_error.h"
#include "system/write_steps.h"

namespace {

const std::string kSettings = "[plotwright]\r\nlang=a-long-code\r\npassword=Secret\r\n\r\n[my notes]\r\n; the user's own\r\n";
// Shorter than the user's text: an old tail would show.
const std::string kShorter = "[plotwright]\r\nlang=es\r\npassword=Secret\r\n\r\n[my notes]\r\n; the user's own\r\n";
// Longer: bytes that the extend leaves undefined would show.
const std::string kLonger =
    "[plotwright]\r\nlang=a-much-longer-code\r\npassword=Secret\r\n\r\n[my notes]\r\n; the user's own\r\n";

const TWriteStep kSteps[] = {
    TWriteStep::JournalMade, TWriteStep::JournalWritten, TWriteStep::JournalFlushed,
    TWriteStep::Extended,    TWriteStep::Written,        TWriteStep::EndSet,
    TWriteStep::Flushed,     TWriteStep::JournalEmptied, TWriteStep::JournalRemoved,
};

// The child process's part: the environment names the file, the value and the step after which
// the process ends, as a crash would end it.
const char* const kChildFile = "PLOTWRIGHT_WRITER_FILE";
const char* const kChildValue = "PLOTWRIGHT_WRITER_VALUE";
const char* const kChildStep = "PLOTWRIGHT_WRITER_CRASH_STEP";

std::wstring Environment(const char* name) {
  wchar_t value[1024];
  const DWORD length = GetEnvironmentVariableW(WideFromAnsi(name).c_str(), value, 1024);
  return length > 0 && length < 1024 ? std::wstring(value, length) : std::wstring();
}

TWriteStep crashStep;

TEST(SettingsWriterChild, WritesAndEndsAfterTheStep) {
  if (Environment(kChildStep).empty()) GTEST_SKIP() << "run by the crash tests only";
  crashStep = static_cast<TWriteStep>(std::stoi(Environment(kChildStep)));
  WriteStepCheck() = [](TWriteStep step) {
    if (step == crashStep) TerminateProcess(GetCurrentProcess(), 3);
    return true;
  };
  TIniFile(Environment(kChildFile)).WriteString("plotwright", "lang", Environment(kChildValue));
  ADD_FAILURE() << "the write never reached the step";
}

// Writes the value in a process of its own that ends after the step: true when it ended there.
bool WriteEndedAfter(const std::wstring& fileName, const std::string& value, TWriteStep step) {
  SetEnvironmentVariableW(WideFromAnsi(kChildFile).c_str(), fileName.c_str());
  SetEnvironmentVariableA(kChildValue, value.c_str());
  SetEnvironmentVariableA(kChildStep, std::to_string(static_cast<int>(step)).c_str());
  std::wstring commandLine = L"\"" + ModuleFileName() + L"\" --gtest_filter=SettingsWriterChild.*";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  const bool started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                      &startup, &process);
  SetEnvironmentVariableA(kChildStep, nullptr);
  if (!started) return false;
  WaitForSingleObject(process.hProcess, 60000);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status == 3;
}

// The journals in the user's temporary folder.
std::vector<std::wstring> TemporaryJournals() {
  wchar_t folder[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((std::wstring(folder, length) + L"plotwright-*.journal").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.push_back(found.cFileName);
  while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

class SettingsWriter : public testing::Test {
 protected:
  SettingsWriter() : folder(L"settings writer") { folder.Remove("plotwright.exe"); }
  ~SettingsWriter() override { WriteStepCheck() = [](TWriteStep) { return true; }; }

  std::wstring FileName() const { return folder.WidePathOf(L"config.ini"); }

  // Writes the language into config.ini: the error's text, or nothing when it was written.
  std::string WriteLanguage(const std::string& code) {
    try {
      TIniFile(FileName()).WriteString("plotwright", "lang", WideFromAnsi(code));
    } catch (const Exception& error) {
      return error.what();
    }
    return {};
  }

  // What the next start reads: the user's settings, whole, with no box.
  void ExpectTheNextStartReads(const std::string& text) {
    const TIniFile settings(FileName());
    EXPECT_EQ(settings.ReadFailure(), std::nullopt);
    EXPECT_EQ(settings.ReadString("plotwright", "password", "Zq"), "Secret");
    EXPECT_EQ(folder.ReadFile("config.ini"), text);
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"config.ini"});
    EXPECT_EQ(TemporaryJournals(), std::vector<std::wstring>{});
  }

  TProgramFolder folder;
};

// A write ended after each of its steps, with its journal beside the file and, where the folder
// takes none (a folder stands in its name), in the temporary folder: the next read finds the old
// text whole until the write is done, then the new one, never a mixed or a cut file.
TEST_F(SettingsWriter, WriteEndedAtAnyStepLeavesTheNextReadTheUserText) {
  for (const bool journalBeside : {true, false}) {
    for (const std::string& written : {kShorter, kLonger}) {
      for (const TWriteStep step : kSteps) {
        const bool longer = written == kLonger;
        if (step == (longer ? TWriteStep::EndSet : TWriteStep::Extended)) continue;  // no such step in this write
        SCOPED_TRACE(testing::Message() << (journalBeside ? "beside" : "in the temporary folder") << ", "
                                        << (longer ? "longer" : "shorter") << ", ended after step "
                                        << static_cast<int>(step));
        for (const std::string& name : FilesIn(folder)) folder.Remove(name);
        RemoveDirectoryW(folder.WidePathOf(L"config.ini.journal").c_str());
        if (!journalBeside) CreateDirectoryW(folder.WidePathOf(L"config.ini.journal").c_str(), nullptr);
        folder.WriteFile("config.ini", kSettings);
        const std::string code = written.substr(written.find("lang=") + 5, written.find("\r\npassword") - written.find("lang=") - 5);
        ASSERT_TRUE(WriteEndedAfter(FileName(), code, step));
        ExpectTheNextStartReads(step >= TWriteStep::JournalEmptied ? written : kSettings);
      }
    }
  }
  RemoveDirectoryW(folder.WidePathOf(L"config.ini.journal").c_str());
}

// A write that fails once the room was taken (a share that dropped) puts the old text back, and
// says "as it was" only once it is; where even that fails, the box names the journal that keeps the
// old text, and the next read puts it back.
TEST_F(SettingsWriter, FailedWriteTellsTheTruthAboutTheFile) {
  static int failuresLeft;
  WriteStepCheck() = [](TWriteStep step) {
    if (step != TWriteStep::Written || failuresLeft == 0) return true;
    --failuresLeft;
    SetLastError(ERROR_NETNAME_DELETED);
    return false;
  };
  const std::string unable = "Unable to write to " + Utf8FromWide(FileName());
  const std::wstring journal = FileName() + L".journal";
  const struct {
    const char* name;
    int failures;  // of the write and of the put-back
    std::string told;
  } cases[] = {
      {"the old text put back", 1, unable},
      {"the old text kept in the journal", 1000,
       unable + ": its previous text is kept in " + Utf8FromWide(journal) + " and is put back at the next start"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.WriteFile("config.ini", kSettings);
    failuresLeft = c.failures;
    EXPECT_EQ(WriteLanguage("es"), c.told);
    failuresLeft = 0;
    ExpectTheNextStartReads(kSettings);
  }
}

// Another copy that holds the lock past the wait of a second (one that hangs in the middle of a
// write): the read and the write say that the file is in use, and change nothing.
TEST_F(SettingsWriter, FileLockedPastTheWaitIsInUse) {
  folder.WriteFile("config.ini", kSettings);
  const HANDLE other = CreateFileW(FileName().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
  OVERLAPPED lockedByte = {};
  lockedByte.Offset = 1u << 30;
  ASSERT_TRUE(LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &lockedByte));
  const std::string inUse = ": " + SysErrorMessage(ERROR_LOCK_VIOLATION);
  EXPECT_EQ(TIniFile(FileName()).ReadFailure(), "Unable to read " + Utf8FromWide(FileName()) + inUse);
  EXPECT_EQ(WriteLanguage("es"), "Unable to write to " + Utf8FromWide(FileName()) + inUse);
  CloseHandle(other);
  ExpectTheNextStartReads(kSettings);
  EXPECT_EQ(WriteLanguage("es"), "");
}

}  // namespace
