// Files dropped on the window from a file manager: a real drop, made by an X client as a Linux
// desktop makes one, which Wine turns into the drop a Windows program gets.
#include <gtest/gtest.h>

#include <oleacc.h>

#include "app/control_ids.h"
#include "driver.h"

namespace {

// Takes the messages that wait for the test's window.
void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// A window of the test's own in front of the program's, as the file manager's is when a file is
// dragged from it.
class TFileManager {
 public:
  TFileManager()
      : window_(CreateWindowExW(0, L"STATIC", L"file manager", WS_POPUP | WS_VISIBLE, 600, 400, 200, 100, nullptr,
                                nullptr, nullptr, nullptr)) {}
  ~TFileManager() { DestroyWindow(window_); }
  TFileManager(const TFileManager&) = delete;
  TFileManager& operator=(const TFileManager&) = delete;

  bool ToFront() const {
    SetForegroundWindow(window_);
    return WaitUntil([&] {
      Pump();
      return GetForegroundWindow() == window_;
    });
  }

 private:
  HWND window_;
};

// What a screen reader reads of a control's value, through its accessible object.
std::wstring AccessibleValue(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
    return L"(no accessible object)";
  VARIANT self = {};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR value = nullptr;
  std::wstring read = L"(no value)";
  if (SUCCEEDED(object->get_accValue(self, &value)) && value) read.assign(value, SysStringLen(value));
  SysFreeString(value);
  object->Release();
  return read;
}

using TBoxes = std::pair<std::wstring, std::wstring>;  // the source and output boxes
const TBoxes kTyped = {L"typed source.txt", L"typed output.gam"};
const std::string kFinished = "finished";

// A program folder with a language and files to drop.
TProgramFolder DropsFolder() {
  TProgramFolder folder("drops");
  folder.AddLanguage("ru", TestLanguage("ru"));
  CreateDirectoryW(folder.WidePathOf(L"sources").c_str(), nullptr);
  folder.WriteFile("sources\\story.txt", "source");
  folder.WriteFile("sources\\old game.gam", "game");
  return folder;
}

class Drops : public testing::Test {
 protected:
  // The boxes once the handler has finished.
  TBoxes Boxes() {
    app.Sync();
    return {app.ShownText(idTxt), app.ShownText(idGam)};
  }

  void Type(const TBoxes& boxes) {
    app.SetWideText(idTxt, boxes.first);
    app.SetWideText(idGam, boxes.second);
  }

  // Drops the files from a file manager in front, at a point or on a control; checks that the
  // program took the drop.
  template <class TPlace>
  void DropFromFileManager(TPlace place, const std::vector<std::wstring>& files) {
    ASSERT_TRUE(fileManager.ToFront());
    ASSERT_EQ(app.DropFiles(place, files), kFinished);
  }

  // Checks that the window has come to the front with the focus in the box, its whole text
  // selected, where a screen reader, which reads the box that gets the focus, reads the path.
  void ExpectLedTo(int id, const std::wstring& path) {
    app.Sync();
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == app.MainWindow(); }));
    EXPECT_EQ(app.Focus(), app.Control(id));
    EXPECT_EQ(app.Selection(id), std::make_pair(0, static_cast<int>(path.size())));
    EXPECT_EQ(AccessibleValue(app.Control(id)), path);
  }

  // A dialog remembers only what was chosen in it: it opens empty after a drop.
  void ExpectDialogRemembersNothing(int button) {
    app.Click(button);
    const TFileDialogWindow dialog = app.WaitForFileDialog();
    EXPECT_EQ(dialog.FileName(), "");
    dialog.Cancel();
  }

  // Checks the message box that the drop opened, in front, and closes it.
  void ExpectBox(const std::wstring& text) {
    const HWND box = app.WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TRunningApp::ShownBoxText(box), text);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box; }));
    app.CloseBox(box);
  }

  std::wstring Source(const std::wstring& name) const { return folder.WidePathOf(L"sources\\" + name); }

  TProgramFolder folder = DropsFolder();
  TRunningApp app{folder};
  TFileManager fileManager;
};

// Anywhere but the output box: on the source box, on a button, on the form itself between them.
TEST_F(Drops, FileDroppedOnTheWindowIsTheSourceAndProposesTheOutput) {
  const std::wstring story = Source(L"story.txt");
  const RECT password = app.Bounds(idPass);
  const RECT apply = app.Bounds(idApply);
  const struct {
    const char* where;
    POINT point;
  } places[] = {
      {"source box", {app.Bounds(idTxt).left + 5, app.Bounds(idTxt).top + 5}},
      {"conversion button", {(apply.left + apply.right) / 2, (apply.top + apply.bottom) / 2}},
      {"form", {(password.right + apply.left) / 2, password.top - 2}},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.where);
    Type(kTyped);
    DropFromFileManager(place.point, {story});
    EXPECT_TRUE(WaitUntil([&] { return Boxes() == TBoxes(story, Source(L"story.gam")); }));
    ExpectLedTo(idTxt, story);
    EXPECT_FALSE(app.BoxOpen());
  }
  ExpectDialogRemembersNothing(idFindTxt);
}

TEST_F(Drops, FileDroppedOnTheOutputBoxIsTheOutput) {
  const std::wstring game = Source(L"old game.gam");
  Type(kTyped);
  DropFromFileManager(idGam, {game});
  EXPECT_TRUE(WaitUntil([&] { return Boxes() == TBoxes(kTyped.first, game); }));
  ExpectLedTo(idGam, game);
  ExpectDialogRemembersNothing(idFindGam);
}

// Letters that code page 1251 lacks, and a path past 260 characters, are kept exactly.
TEST_F(Drops, NamesInAnyAlphabetAndOfAnyLengthAreKeptWhole) {
  std::wstring longFolder = Source(L"");
  while (longFolder.size() < 280) {
    longFolder += std::wstring(40, L'd') + L"\\";
    CreateDirectoryW(longFolder.c_str(), nullptr);
  }
  for (const std::wstring& path : {Source(L"Café łódź.txt"), longFolder + L"story.txt"}) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    Type(kTyped);
    ASSERT_EQ(app.DropFiles(idTxt, {path}), kFinished);
    const std::wstring output = path.substr(0, path.size() - 3) + L"gam";
    EXPECT_TRUE(WaitUntil([&] { return Boxes() == TBoxes(path, output); })) << Ansi(path);
  }
}

// Which of several was meant is not the program's to guess; a folder is no file. Nothing changes,
// and the box names the folder exactly, in any alphabet.
TEST_F(Drops, SeveralFilesOrAFolderAreRefused) {
  const std::wstring sources = folder.WidePathOf(L"sources");
  const std::wstring foreign = Source(L"Café папка");
  CreateDirectoryW(foreign.c_str(), nullptr);
  const struct {
    int id;
    std::vector<std::wstring> dropped;
    std::wstring box;
  } cases[] = {
      {idTxt, {Source(L"story.txt"), Source(L"old game.gam")},
       L"На окно перетащено несколько файлов. Перетащите один файл."},
      {idGam, {Source(L"story.txt"), sources}, L"На окно перетащено несколько файлов. Перетащите один файл."},
      {idTxt, {sources}, sources + L" — это папка, а не файл."},
      {idGam, {sources}, sources + L" — это папка, а не файл."},
      {idTxt, {foreign}, foreign + L" — это папка, а не файл."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Ansi(c.box));
    Type(kTyped);
    DropFromFileManager(c.id, c.dropped);
    ExpectBox(c.box);
    EXPECT_EQ(Boxes(), kTyped);
  }
}

// Under a modal box the window takes no input: a drop there changes nothing, and opens no box.
TEST_F(Drops, DropWhileABoxIsOpenChangesNothing) {
  Type(kTyped);
  app.Click(idApply);  // there is no converter: a box says so
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(app.DropFiles(idTxt, {Source(L"story.txt")}), kFinished);
  app.CloseBox(box);
  EXPECT_EQ(Boxes(), kTyped);
  EXPECT_FALSE(app.BoxOpen());
}

}  // namespace
