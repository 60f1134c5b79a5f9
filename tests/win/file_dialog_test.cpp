// The two browse buttons, driven from outside the program through the system's item dialogs, and
// again through the older dialogs on a system without the item dialog.
#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "driver.h"

namespace {

// The source and output boxes.
using TBoxes = std::pair<std::string, std::string>;
const TBoxes kTyped = {"typed source.txt", "typed output.gam"};

// A program folder with the shipped languages and a source to choose.
TProgramFolder FileDialogsFolder() {
  TProgramFolder folder("file dialogs");
  folder.AddShippedLanguages();
  CreateDirectoryA(folder.PathOf("sources").c_str(), nullptr);
  CreateDirectoryA(folder.PathOf("games").c_str(), nullptr);
  folder.WriteFile("sources\\story.txt", "source");
  return folder;
}

class FileDialogs : public testing::Test {
 protected:
  // Presses the browse button and waits for its dialog.
  TFileDialogWindow Browse(int button) {
    app.Click(button);
    return app.WaitForFileDialog();
  }

  // The boxes once the handler has finished.
  TBoxes Boxes() {
    app.Sync();
    return {app.Text(idTxt), app.Text(idGam)};
  }

  void Type(const TBoxes& boxes) {
    app.SetText(idTxt, boxes.first);
    app.SetText(idGam, boxes.second);
  }

  TProgramFolder folder = FileDialogsFolder();
  TRunningApp app{folder};
};

TEST_F(FileDialogs, ChoosingASourceFillsItsBoxAndProposesTheOutput) {
  const struct {
    std::string chosen;
    std::string output;  // the output box afterwards
  } cases[] = {
      {folder.PathOf("sources\\story.txt"), folder.PathOf("sources\\story.gam")},
      {folder.PathOf("sources\\notes.text"), folder.PathOf("sources\\notes.tgam")},   // a name that does not exist
      {"C:\\no such folder\\tale.txt", "C:\\no such folder\\tale.gam"},                // nor does its folder
      {"C:\\README", "C:\\REAgam"},
      {"C:\\abc", "C:\\gam"},
      {"C:\\ab", kTyped.second},  // five bytes: the output box keeps what was typed
      {folder.PathOf(Ansi(L"sources\\сказка.txt")), folder.PathOf(Ansi(L"sources\\сказка.gam"))},
  };
  for (const auto& c : cases) {
    Type(kTyped);
    Browse(idFindTxt).Choose(c.chosen);
    EXPECT_EQ(Boxes(), TBoxes(c.chosen, c.output)) << c.chosen;
  }
}

TEST_F(FileDialogs, SaveDialogFillsOnlyTheOutputBox) {
  folder.WriteFile("games\\old game.gam", "game");
  // An existing file is taken without a question.
  for (const std::string& chosen : {folder.PathOf("games\\my game.gam"), folder.PathOf("games\\old game.gam")}) {
    Type(kTyped);
    Browse(idFindGam).Choose(chosen);
    EXPECT_EQ(Boxes(), TBoxes(kTyped.first, chosen));
  }
}

TEST_F(FileDialogs, NameTypedWithoutExtensionReceivesTheDefaultOne) {
  const struct {
    int button;
    int fileType;
    std::string typed;
    std::string chosen;
  } cases[] = {
      {idFindTxt, 0, folder.PathOf("sources\\story"), folder.PathOf("sources\\story.txt")},
      {idFindTxt, 1, folder.PathOf("sources\\story"), folder.PathOf("sources\\story.txt")},  // all files: *.* gives none
      {idFindGam, 0, folder.PathOf("games\\new game"), folder.PathOf("games\\new game.gam")},
  };
  for (const auto& c : cases) {
    const TFileDialogWindow dialog = Browse(c.button);
    dialog.SelectFileType(c.fileType);
    dialog.Choose(c.typed);
    EXPECT_EQ(c.button == idFindTxt ? Boxes().first : Boxes().second, c.chosen) << c.typed << " " << c.fileType;
  }
}

TEST_F(FileDialogs, CancelChangesNeitherBox) {
  for (const int button : {idFindTxt, idFindGam}) {
    Type(kTyped);
    Browse(button).Cancel();
    EXPECT_EQ(Boxes(), kTyped) << button;
  }
}

// A path comes back from the dialog whole, whatever its length. Wine's dialogs themselves take at
// most 259 characters (a longer one typed into the item dialog ends the program in it), so that is
// the longest tried here.
TEST_F(FileDialogs, LongestPathThatWinesDialogTakesIsTakenWhole) {
  const std::string folderPath = folder.PathOf("games\\");
  const std::string longest = folderPath + std::string(259 - folderPath.size() - 4, 'x') + ".gam";
  Browse(idFindTxt).Choose(longest);
  EXPECT_EQ(Boxes().first, longest);
  Browse(idFindGam).Choose(longest);
  EXPECT_EQ(Boxes().second, longest);
}

// The converter starts in the current folder, which follows each choice: a name typed relative to
// it is the file beside the chosen one.
TEST_F(FileDialogs, ChoiceMakesItsFolderTheCurrentOne) {
  folder.AddConverter();
  const struct {
    int button;
    std::string chosen;
    std::string typedSource;
  } cases[] = {
      {idFindTxt, folder.PathOf("sources\\story.txt"), "story.txt"},
      {idFindGam, folder.PathOf("games\\my game.gam"), "..\\sources\\story.txt"},
  };
  for (const auto& c : cases) {
    Browse(c.button).Choose(c.chosen);
    app.SetText(idTxt, c.typedSource);
    app.SetText(idGam, "out.gam");
    app.Click(idApply);
    EXPECT_EQ(folder.ConverterArguments(),
              (std::vector<std::string>{folder.PathOf("plotc.exe"), c.typedSource, "out.gam", "pZq"}))
        << c.chosen;
    const HWND box = app.WaitForBox();  // that it has started, or else what is wrong
    ASSERT_NE(box, nullptr);
    app.CloseBox(box);
  }
}

TEST_F(FileDialogs, EachDialogReopensWithItsOwnLastChoiceNeverWithTheBoxes) {
  Type(kTyped);
  for (const int button : {idFindTxt, idFindGam}) {
    const TFileDialogWindow dialog = Browse(button);
    EXPECT_EQ(dialog.FileName(), "") << button;
    dialog.Cancel();
  }
  const std::string source = folder.PathOf("sources\\story.txt");
  const std::string output = folder.PathOf("games\\my game.gam");
  Browse(idFindTxt).Choose(source);
  const TFileDialogWindow save = Browse(idFindGam);
  EXPECT_EQ(save.FileName(), "");  // nor with the other dialog's choice
  // This choice also makes its folder the current one, which the open dialog does not follow.
  save.Choose(output);

  Type(kTyped);
  Browse(idFindTxt).Confirm();
  EXPECT_EQ(Boxes(), TBoxes(source, folder.PathOf("sources\\story.gam")));
  Browse(idFindGam).Confirm();
  EXPECT_EQ(Boxes().second, output);

  const TFileDialogWindow cancelled = Browse(idFindTxt);  // what is typed and cancelled is forgotten
  cancelled.SetFileName(folder.PathOf("sources\\other.txt"));
  cancelled.Cancel();
  Browse(idFindTxt).Confirm();
  EXPECT_EQ(Boxes().first, source);
}

TEST_F(FileDialogs, FilterSelectedAtTheLastChoiceIsSelectedAgain) {
  const struct {
    int button;
    std::vector<std::wstring> fileTypes;
  } dialogs[] = {
      {idFindTxt, {L"Текстовые файлы игр (*.txt)", L"Все файлы (*.*)"}},
      {idFindGam, {L"Файл VXR-игр (*.gam)"}},
  };
  for (const auto& d : dialogs) {
    const TFileDialogWindow dialog = Browse(d.button);
    EXPECT_EQ(dialog.FileTypes(), d.fileTypes);
    EXPECT_EQ(dialog.FileType(), 0);
    dialog.Cancel();
  }
  TFileDialogWindow dialog = Browse(idFindTxt);
  dialog.SelectFileType(1);
  dialog.Choose(folder.PathOf("sources\\story.txt"));
  dialog = Browse(idFindTxt);
  EXPECT_EQ(dialog.FileType(), 1);
  dialog.SelectFileType(0);  // a pick that is cancelled is forgotten
  dialog.Cancel();
  dialog = Browse(idFindTxt);
  EXPECT_EQ(dialog.FileType(), 1);
  dialog.Cancel();
}

// The dialogs' libraries, whose start would cost every start, come with the first dialog (COM
// comes with the status line's first announcement too, here that the converter is missing).
TEST_F(FileDialogs, LibrariesAreLoadedByTheFirstDialogNotAtStartUp) {
  app.MainWindow();
  app.Sync();
  for (const char* library : {"comdlg32.dll", "explorerframe.dll"})
    EXPECT_FALSE(app.ModuleLoaded(library)) << library;
  Browse(idFindTxt).Cancel();
  EXPECT_TRUE(app.ModuleLoaded("comdlg32.dll"));
  EXPECT_EQ(app.ModuleLoaded("explorerframe.dll"), !OlderDialogExpected());  // the item dialog's browser
}

TEST_F(FileDialogs, DialogIsTheSystemsModalSizableOneWithoutReadOnlyBoxInTheUpperMiddleOfTheScreen) {
  for (const int button : {idFindTxt, idFindGam}) {
    const TFileDialogWindow dialog = Browse(button);
    // The item dialog, with its navigation pane and the folder's view, wherever the system has it.
    EXPECT_EQ(IsItemDialog(dialog.Handle()), !OlderDialogExpected()) << button;
    EXPECT_EQ(GetWindow(dialog.Handle(), GW_OWNER), app.MainWindow());
    EXPECT_FALSE(IsWindowEnabled(app.MainWindow()));
    RECT frame;
    GetWindowRect(dialog.Handle(), &frame);
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2) << button;
    EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 3) << button;
    EXPECT_TRUE(GetWindowLongA(dialog.Handle(), GWL_STYLE) & WS_THICKFRAME) << button;
    const HWND readOnly = GetDlgItem(dialog.Handle(), 0x410);  // the read-only check box
    EXPECT_FALSE(readOnly && IsWindowVisible(readOnly)) << button;
    dialog.Cancel();
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(app.MainWindow()) != FALSE; }));
  }
}

}  // namespace
