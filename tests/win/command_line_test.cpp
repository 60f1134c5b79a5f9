// The program started with a file on its command line, as the shell starts it for a file dropped
// on the exe or on a shortcut to it, "Open with" and "Send to", or as a user types it.
#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "driver.h"

namespace {

using TBoxes = std::pair<std::wstring, std::wstring>;  // the source and output boxes

// A program folder with a source, one with spaces in its name, one in letters that code page 1251
// lacks, one whose path is past 260 characters, and a folder. The folder's own path has no spaces,
// so that it can be given unquoted.
class CommandLine : public testing::Test {
 protected:
  CommandLine() : folder("command-line") {
    for (const char* code : {"ru", "es"}) folder.AddLanguage(code, TestLanguage(code));
    CreateDirectoryW(Path(L"sources").c_str(), nullptr);
    longFolder = Path(L"sources\\");
    while (longFolder.size() < 280) {
      longFolder += std::wstring(40, L'd') + L"\\";
      CreateDirectoryW(longFolder.c_str(), nullptr);
    }
    for (const std::wstring& file : {Path(L"sources\\story.txt"), Path(L"sources\\my story.txt"),
                                     Path(L"sources\\Café łódź.txt"), longFolder + L"story.txt"}) {
      const HANDLE created = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      EXPECT_NE(created, INVALID_HANDLE_VALUE) << Ansi(file);
      CloseHandle(created);
    }
  }

  std::wstring Path(const std::wstring& name) const { return folder.WidePathOf(name); }
  static std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

  TProgramFolder folder;
  std::wstring longFolder;
};

// The source box gets the full path, the output box the proposed name, and the window comes up with
// the focus in the source box, its whole text selected.
TEST_F(CommandLine, FileNamedIsTheSourceAndProposesTheOutput) {
  const struct {
    std::wstring arguments;
    std::wstring startFolder;
    std::wstring source;
  } cases[] = {
      {Quoted(Path(L"sources\\story.txt")), Path(L""), Path(L"sources\\story.txt")},
      {Path(L"sources\\story.txt"), Path(L""), Path(L"sources\\story.txt")},
      {Quoted(Path(L"sources\\my story.txt")), Path(L""), Path(L"sources\\my story.txt")},
      // Relative to the folder the program was started in, which is not the program's.
      {L"story.txt", Path(L"sources"), Path(L"sources\\story.txt")},
      {L"\"..\\sources\\my story.txt\"", Path(L"sources"), Path(L"sources\\my story.txt")},
      {Quoted(Path(L"sources\\Café łódź.txt")), Path(L""), Path(L"sources\\Café łódź.txt")},
      {Quoted(longFolder + L"story.txt"), Path(L""), longFolder + L"story.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Ansi(c.arguments));
    TRunningApp app(folder, c.arguments, c.startFolder);
    app.MainWindow();
    app.Sync();
    EXPECT_EQ(TBoxes(app.ShownText(idTxt), app.ShownText(idGam)),
              TBoxes(c.source, c.source.substr(0, c.source.size() - 3) + L"gam"));
    EXPECT_FALSE(app.BoxOpen());
    EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idTxt); }));
    EXPECT_EQ(app.Selection(idTxt), std::make_pair(0, static_cast<int>(c.source.size())));
    // The command line is read without the shell library, whose start would cost every start.
    EXPECT_FALSE(app.ModuleLoaded("shell32.dll"));
  }
}

// Several arguments, a folder or no such file fill nothing; a box says why once start-up is done, in
// the language loaded, and the window comes up after it.
TEST_F(CommandLine, SeveralFilesAFolderOrNoSuchFileAreRefused) {
  const std::wstring several = L"Программа запущена с несколькими файлами в командной строке, а открывает один. "
                               L"Путь, в котором есть пробелы, нужно заключить в кавычки.";
  const struct {
    std::wstring arguments;
    std::string language;
    std::wstring box;
  } cases[] = {
      {Quoted(Path(L"sources\\story.txt")) + L" " + Quoted(Path(L"sources\\my story.txt")), "ru", several},
      {Path(L"sources\\my story.txt"), "ru", several},  // not quoted
      {Quoted(Path(L"sources")), "ru", Path(L"sources") + L" — это папка, а не файл."},
      {L"missing.txt", "ru", L"Файл " + Path(L"missing.txt") + L" не найден."},
      {L"Café.txt", "ru", L"Файл " + Path(L"Café.txt") + L" не найден."},
      {L"missing.txt", "es", L"No se encuentra el archivo " + Path(L"missing.txt") + L"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Ansi(c.arguments) + " " + c.language);
    folder.WriteFile("config.ini", "[plotwright]\r\nlang=" + c.language + "\r\n");
    TRunningApp app(folder, c.arguments, Path(L""));
    const HWND box = app.WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TRunningApp::ShownBoxText(box), c.box);
    EXPECT_FALSE(app.MainWindowShown());
    app.CloseBox(box);
    EXPECT_EQ(app.Text(idLabel1), c.language + " source");
    app.Sync();
    EXPECT_EQ(TBoxes(app.ShownText(idTxt), app.ShownText(idGam)), TBoxes(L"", L""));
  }
}

}  // namespace
