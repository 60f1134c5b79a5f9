// Folders and files named in letters that the system's code page cannot spell: the program still
// finds its own files, and the converter gets the file the user chose or typed, never another one
// with a near spelling. Run under code page 1251 and again under 1252.
#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "driver.h"
#include "portable/file_path.h"

namespace {

const std::vector<std::string> kLanguage = {
    "Source:", "Output:", "Password:", "Browse...", "Browse", "Go",
    "No converter", "Put it beside the program", "No source", "No output", "Started",
};

// Names that the test's code page lacks letters of: Latin letters with accents and Polish ones
// under 1251, which the system's conversion would turn into "Cafe lu"; Cyrillic under 1252.
std::wstring ForeignFolderName() { return GetACP() == 1251 ? L"Café łü" : L"Папка игры"; }
std::wstring ForeignFileName() { return GetACP() == 1251 ? L"łódź.gam" : L"игра.gam"; }

// The part of a path after its folder.
std::wstring NameOf(const std::wstring& path) { return path.substr(ExtractFilePath(path).size()); }

// Why a press starts nothing, in the program's Russian, for an output name that the converter
// cannot be given.
const std::wstring kOutputNameUnspellable =
    L"Путь к файлу игры содержит буквы, которых нет в кодировке Windows, и его нельзя передать конвертеру. "
    L"Выберите другое имя или другую папку либо переименуйте папку.";

class ForeignNames : public testing::Test {
 protected:
  // Presses the conversion button and closes the box that says the converter has started.
  std::vector<std::wstring> Convert(TRunningApp& app, const TProgramFolder& folder) {
    EXPECT_EQ(app.ClickForBox(idApply), "Started");
    return folder.ConverterWideArguments();
  }
};

TEST_F(ForeignNames, ProgramInSuchAFolderFindsItsFilesAndRemembersItsLanguage) {
  TProgramFolder folder(ForeignFolderName());
  folder.AddConverter();
  folder.AddLanguage("ru", kLanguage);
  std::vector<std::string> spanish = kLanguage;
  spanish[0] = "Fuente:";
  folder.AddLanguage("es", spanish);
  folder.WriteFile("story.txt", "source");
  TRunningApp app(folder);
  app.MainWindow();
  app.Sync();
  EXPECT_FALSE(app.BoxOpen());  // neither the language file nor anything else is reported missing
  EXPECT_EQ(app.Text(idLabel1), "Source:");
  EXPECT_EQ(app.Text(idErr), "");  // the converter is found
  EXPECT_EQ(folder.ReadFile("config.ini"), "[plotwright]\r\nlang=ru\r\n");

  app.Click(idEs);
  EXPECT_TRUE(WaitUntil([&] { return app.Text(idLabel1) == "Fuente:"; }));
  EXPECT_EQ(folder.ReadFile("config.ini"), "[plotwright]\r\nlang=es\r\n");

  // Typed as the path of the file in that folder, the source reaches the converter as that file.
  const std::wstring source = folder.WidePathOf(L"story.txt");
  app.SetWideText(idTxt, source);
  app.SetText(idGam, "out.gam");
  const std::vector<std::wstring> arguments = Convert(app, folder);
  ASSERT_EQ(arguments.size(), 4u);
  EXPECT_TRUE(SameFile(arguments[0], folder.WidePathOf(L"plotc.exe"))) << arguments[0];
  EXPECT_TRUE(SameFile(arguments[1], source)) << arguments[1];
  EXPECT_EQ(arguments[2], L"out.gam");
}

// The program in a plain folder, the user's files in one that the code page cannot spell.
TProgramFolder ForeignFilesFolder() {
  TProgramFolder folder("foreign files");
  folder.AddConverter();
  folder.AddLanguage("ru", kLanguage);
  CreateDirectoryW(folder.WidePathOf(ForeignFolderName()).c_str(), nullptr);
  CloseHandle(CreateFileW(folder.WidePathOf(ForeignFolderName() + L"\\story.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                          CREATE_ALWAYS, 0, nullptr));
  return folder;
}

class ForeignFiles : public ForeignNames {
 protected:
  std::wstring Chosen() const { return games + L"story.txt"; }

  TFileDialogWindow Browse(int button) {
    app.Click(button);
    return app.WaitForFileDialog();
  }

  TProgramFolder folder = ForeignFilesFolder();
  const std::wstring games = folder.WidePathOf(ForeignFolderName() + L"\\");
  TRunningApp app{folder};
};

TEST_F(ForeignFiles, SourceChosenInSuchAFolderReachesTheConverterAsThatFile) {
  Browse(idFindTxt).Choose(Chosen());
  app.Sync();
  const std::wstring source = WideWindowText(app.Control(idTxt));
  EXPECT_TRUE(SameFile(source, Chosen())) << source;
  EXPECT_EQ(WideWindowText(app.Control(idGam)), source.substr(0, source.size() - 3) + L"gam");

  const std::vector<std::wstring> arguments = Convert(app, folder);
  ASSERT_EQ(arguments.size(), 4u);
  EXPECT_TRUE(SameFile(arguments[1], Chosen())) << arguments[1];
  EXPECT_TRUE(SameFile(ExtractFilePath(arguments[2]), games)) << arguments[2];
  EXPECT_EQ(NameOf(arguments[2]), L"story.gam");
}

TEST_F(ForeignFiles, OutputChosenInSuchAFolderIsWrittenThere) {
  const std::wstring chosen = games + L"my game.gam";
  Browse(idFindGam).Choose(chosen);
  app.Sync();
  EXPECT_EQ(WideWindowText(app.Control(idGam)), chosen);

  app.SetWideText(idTxt, Chosen());
  const std::vector<std::wstring> arguments = Convert(app, folder);
  ASSERT_EQ(arguments.size(), 4u);
  EXPECT_TRUE(SameFile(ExtractFilePath(arguments[2]), games)) << arguments[2];
  EXPECT_EQ(NameOf(arguments[2]), L"my game.gam");
}

// A file yet to be made has no short name: one whose own name the code page cannot spell cannot
// be given to the converter at all, and the press says so instead of passing another name.
TEST_F(ForeignFiles, NewOutputNamedInSuchLettersIsRefused) {
  app.SetWideText(idTxt, Chosen());
  for (const std::wstring& output : {games + ForeignFileName(), folder.WidePathOf(ForeignFileName())}) {
    Browse(idFindGam).Choose(output);
    app.Sync();
    EXPECT_EQ(WideWindowText(app.Control(idGam)), output);
    EXPECT_EQ(app.ClickForBox(idApply), Ansi(kOutputNameUnspellable));
    EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idGam); }));
  }
  EXPECT_EQ(folder.ConverterWideArguments(3000), std::vector<std::wstring>{});  // it never started
}

// Typed or pasted, a path is kept as it is and passed as the file it names.
TEST_F(ForeignFiles, TypedSourceInSuchLettersIsThatFileOrMissing) {
  app.SetText(idGam, "out.gam");
  app.SetWideText(idTxt, games + L"no such story.txt");
  EXPECT_EQ(app.ClickForBox(idApply), "No source");

  app.SetWideText(idTxt, Chosen());
  const std::vector<std::wstring> arguments = Convert(app, folder);
  ASSERT_EQ(arguments.size(), 4u);
  EXPECT_TRUE(SameFile(arguments[1], Chosen())) << arguments[1];
}

// The converter works a while before it asks for its first message, as a windowed one may: the
// front end neither waits for it nor stops answering.
TEST_F(ForeignNames, ConverterIsNotWaitedFor) {
  SetEnvironmentVariableA("PLOTC_WORK_MS", "6000");
  TProgramFolder folder("slow converter");
  folder.AddConverter();
  folder.AddLanguage("ru", kLanguage);
  folder.WriteFile("story.txt", "source");
  TRunningApp app(folder);
  SetEnvironmentVariableA("PLOTC_WORK_MS", nullptr);
  app.SetText(idTxt, folder.PathOf("story.txt"));
  app.SetText(idGam, "out.gam");
  app.Click(idApply);
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TRunningApp::BoxText(box), "Started");
  const std::wstring log = folder.WidePathOf(L"plotc.log");
  EXPECT_EQ(GetFileAttributesW(log.c_str()), INVALID_FILE_ATTRIBUTES) << "the box came after the converter's work";
  DWORD_PTR result = 0;
  EXPECT_NE(SendMessageTimeoutA(app.MainWindow(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &result), 0);
  app.CloseBox(box);
  EXPECT_EQ(folder.ConverterWideArguments(20000).size(), 4u);
}

}  // namespace
