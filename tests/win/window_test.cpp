// The main window as a native Windows program, driven from outside: its frame and geometry, the
// status line, the keyboard, mnemonics, the taskbar entry, the message box's keys, and the icon,
// glyph and manifest that the exe carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/control_ids.h"
#include "design.h"
#include "driver.h"

namespace {

// The status line's red, which reads at 4.5:1 or more on the button face.
const COLORREF kRed = RGB(176, 0, 0);
const COLORREF kMagenta = RGB(255, 0, 255);
// The controls that Tab walks through, in the design's order.
const int kTabOrder[] = {idTxt, idGam, idFindTxt, idFindGam, idPass, idUnicode, idApply};

int NextInTabOrder(int id) {
  const auto* at = std::find(std::begin(kTabOrder), std::end(kTabOrder), id);
  return at + 1 == std::end(kTabOrder) ? kTabOrder[0] : at[1];
}

class Window : public testing::Test {
 protected:
  // The design texts, but for a mnemonic on the conversion button.
  Window() : folder("window") { AddLanguage(folder); }

  static void AddLanguage(const TProgramFolder& folder) {
    folder.AddLanguage("ru", {Ansi(L"Текстовый файл:"), Ansi(L"Файл игры:"), Ansi(L"Пароль:"), Ansi(L"Обзор..."),
                              Ansi(L"Обзор"), "&Go", "No converter", "", "No source", "No output", "Started"});
  }

  // Walks with Tab until the control holds the focus.
  static void TabTo(TRunningApp& app, int id) {
    for (int i = 0; i <= static_cast<int>(std::size(kTabOrder)) && app.Focus() != app.Control(id); ++i) {
      const HWND before = app.Focus();
      TRunningApp::PressKey(VK_TAB);
      ASSERT_TRUE(WaitUntil([&] { return app.Focus() != before; }));
    }
    ASSERT_EQ(app.Focus(), app.Control(id));
  }

  // Types Tab after whatever was typed last: once the focus has reached the next control, the
  // earlier keys have been handled, and a box that one of them opened would hold the focus instead.
  static void ExpectNothingPressed(TRunningApp& app, int focused) {
    TRunningApp::PressKey(VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(NextInTabOrder(focused)); }));
    EXPECT_FALSE(app.BoxOpen());
  }

  // The button's press shows the message that the converter is missing (there is none here).
  static void ExpectPressed(TRunningApp& app) {
    const HWND box = app.WaitForBox();
    ASSERT_NE(box, nullptr);
    app.CloseBox(box);
  }

  static void ExpectBounds(const RECT& bounds, int left, int top, int width, int height, int id) {
    EXPECT_EQ(bounds.left, left) << id;
    EXPECT_EQ(bounds.top, top) << id;
    EXPECT_EQ(bounds.right - bounds.left, width) << id;
    EXPECT_EQ(bounds.bottom - bounds.top, height) << id;
  }

  TProgramFolder folder;
};

// The design numbers hold as they stand at 96 dots per inch, where the dialog font is 13 pixels high.
TEST_F(Window, HasAToolWindowFrameAndTheDesignGeometry) {
  const HDC screen = GetDC(nullptr);
  ASSERT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  ReleaseDC(nullptr, screen);
  TRunningApp app(folder);
  const HWND main = app.MainWindow();
  EXPECT_TRUE(GetWindowLongA(main, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  // A tool window's caption shows no minimise box; the style lets the taskbar entry minimise it.
  EXPECT_EQ(GetWindowLongA(main, GWL_STYLE) & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
            WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  RECT client;
  GetClientRect(main, &client);
  EXPECT_EQ(client.right, kDesignClientWidth);
  EXPECT_EQ(client.bottom, kDesignClientHeight);
  for (const TDesignBounds& control : kDesign)
    ExpectBounds(app.Bounds(control.id), control.left, control.top, control.width, control.height, control.id);

  SaveScreenshot(main, "screenshot.bmp");  // in the build folder, for a look at the window
}

TEST_F(Window, StatusLineShowsOneCentredRedLineCutAtItsEdges) {
  TRunningApp app(folder);
  const auto redColumns = [](const std::vector<std::vector<COLORREF>>& pixels) {
    std::vector<int> columns;
    for (const auto& row : pixels)
      for (int x = 0; x < static_cast<int>(row.size()); ++x)
        if (row[x] == kRed) columns.push_back(x);
    std::sort(columns.begin(), columns.end());
    return columns;
  };
  const auto redRows = [](const std::vector<std::vector<COLORREF>>& pixels) {
    std::vector<int> rows;
    for (int y = 0; y < static_cast<int>(pixels.size()); ++y)
      if (std::count(pixels[y].begin(), pixels[y].end(), kRed)) rows.push_back(y);
    return rows;
  };
  std::vector<std::vector<COLORREF>> pixels;

  app.SetText(idErr, "Short");
  ASSERT_TRUE(WaitUntil([&] { return !redColumns(pixels = app.Pixels(idErr)).empty(); }));
  const std::vector<int> shortText = redColumns(pixels);
  const int width = static_cast<int>(pixels.front().size());
  EXPECT_LE(std::abs(shortText.front() + shortText.back() + 1 - width), 2) << "not centred";

  std::string longText;
  while (longText.size() < 200) longText += "words and more words ";
  app.SetText(idErr, longText);
  ASSERT_TRUE(WaitUntil([&] { return redColumns(pixels = app.Pixels(idErr)).size() > shortText.size() * 4; }));
  const std::vector<int> columns = redColumns(pixels);
  EXPECT_LT(columns.front(), 8) << "the line does not reach the left edge";
  EXPECT_GE(columns.back(), width - 8) << "the line does not reach the right edge";
  EXPECT_LT(redRows(pixels).back(), 13) << "more than one line shows";
  ExpectBounds(app.Bounds(idErr), 0, 5, 417, 17, idErr);
}

TEST_F(Window, TabWalksTheControlsInDesignOrderFromTheSourceBox) {
  TRunningApp app(folder);
  ASSERT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idTxt); }));
  app.Activate();
  for (const int id : {idGam, idFindTxt, idFindGam, idPass, idUnicode, idApply, idTxt}) {
    TRunningApp::PressKey(VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(id); })) << id;
  }
  for (const int id : {idApply, idUnicode}) {
    TRunningApp::PressKey(VK_TAB, VK_SHIFT);
    EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(id); })) << id;
  }
}

// No button is the default or the cancel button: Enter and Space press only a focused push button.
TEST_F(Window, EnterAndSpacePressOnlyAFocusedPushButtonAndEscNothing) {
  const struct {
    int focused;
    WORD key;
    bool presses;
  } cases[] = {
      {idTxt, VK_RETURN, false}, {idTxt, VK_ESCAPE, false},  {idPass, VK_RETURN, false},
      {idApply, VK_RETURN, true}, {idApply, VK_SPACE, true}, {idApply, VK_ESCAPE, false},
  };
  TRunningApp app(folder);
  app.MainWindow();
  app.Activate();
  for (const auto& c : cases) {
    SCOPED_TRACE("control " + std::to_string(c.focused) + ", key " + std::to_string(c.key));
    TabTo(app, c.focused);
    TRunningApp::PressKey(c.key);
    if (c.presses) {
      ExpectPressed(app);
      EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(c.focused); }));
    } else {
      ExpectNothingPressed(app, c.focused);
    }
  }
}

// Where one arrow key moves the focus from each control that can hold it, as the dialog manager
// moves it within a group of controls, as measured under Wine 8: an edit box keeps the arrow keys
// for its caret; from the others Right and Down go to the next control of the group that is
// visible and enabled, a label too, and Left and Up to the one before, coming round at the ends.
// The labels take the focus this way only. The language buttons stand in no group with the others:
// before the last control the arrows came to them (Right from the conversion button went to ru,
// then es, then round to the status line), and Space there switched the language.
struct TArrowMove {
  int from;
  int next;      // Right and Down
  int previous;  // Left and Up
};
const TArrowMove kArrowMoves[] = {
    {idErr, idLabel1, idApply},    {idLabel1, idTxt, idErr},      {idTxt, idTxt, idTxt},
    {idGam, idGam, idGam},         {idFindTxt, idFindGam, idGam}, {idFindGam, idLabel3, idFindTxt},
    {idLabel3, idPass, idFindGam}, {idPass, idPass, idPass},      {idUnicode, idApply, idPass},
    {idApply, idErr, idUnicode},
};

int ArrowMove(int from, WORD key) {
  const auto* move = std::find_if(std::begin(kArrowMoves), std::end(kArrowMoves),
                                  [&](const TArrowMove& m) { return m.from == from; });
  return key == VK_RIGHT || key == VK_DOWN ? move->next : move->previous;
}

bool IsTabStop(int id) { return std::find(std::begin(kTabOrder), std::end(kTabOrder), id) != std::end(kTabOrder); }

// Every arrow key, pressed several times from every control that can hold the focus: the focus
// moves as above and never reaches a language button, and the language stays.
TEST_F(Window, ArrowKeysMoveAmongTheControlsButNeverToTheLanguageButtons) {
  folder.AddLanguage("es", {"es source", "es output", "es password", "es browse...", "es browse", "es go",
                            "es no converter", "", "es no source", "es no output", "es started"});
  TRunningApp app(folder);
  app.MainWindow();
  app.Activate();
  const std::string language = app.Text(idLabel1);
  const std::string settings = folder.ReadFile("config.ini");
  const auto pressAndExpect = [&](WORD key, int from) {
    const int to = ArrowMove(from, key);
    TRunningApp::PressKey(key);
    const bool moved = WaitUntil([&] { return app.Focus() == app.Control(to); });
    EXPECT_TRUE(moved) << "from " << from << " with key " << key << " to " << to;
    EXPECT_NE(app.Focus(), app.Control(idRu));
    EXPECT_NE(app.Focus(), app.Control(idEs));
    return moved;
  };
  // A control that Tab does not reach is reached by Down from the one before it.
  std::function<bool(int)> reach = [&](int id) {
    if (IsTabStop(id)) {
      TabTo(app, id);
      return app.Focus() == app.Control(id);
    }
    const auto* before = std::find_if(std::begin(kArrowMoves), std::end(kArrowMoves),
                                      [&](const TArrowMove& m) { return m.next == id && m.from != id; });
    return reach(before->from) && pressAndExpect(VK_DOWN, before->from);
  };
  const int kPresses = 3;
  for (const TArrowMove& start : kArrowMoves)
    for (const WORD key : {VK_RIGHT, VK_DOWN, VK_LEFT, VK_UP}) {
      SCOPED_TRACE("from " + std::to_string(start.from) + ", key " + std::to_string(key));
      ASSERT_TRUE(reach(start.from));
      for (int press = 0, at = start.from; press < kPresses && pressAndExpect(key, at); ++press)
        at = ArrowMove(at, key);
    }
  EXPECT_EQ(app.Text(idLabel1), language);
  EXPECT_EQ(folder.ReadFile("config.ini"), settings);
}

// Language files may put "&" into captions: the first comes from the folder's language file, the
// others are set by the test. A pressed button takes the focus, as a click does.
TEST_F(Window, AltWithAMarkedLetterPressesTheButtonOrFocusesTheLabelsBox) {
  const struct {
    int id;
    std::string caption;
    WORD letter;
    int focusAfter;  // of the focus, which starts in edtTxt
    bool presses;    // btnApply
    bool ticks;      // chbUnicode
  } cases[] = {
      {idApply, "&Go", 'G', idApply, true, false},
      {idApply, "Save && &close", 'C', idApply, true, false},
      {idApply, "R&&D", 'D', idTxt, false, false},  // "&&" is a plain "&"
      {idLabel2, "&Game file:", 'G', idGam, false, false},
      {idUnicode, "&Unicode", 'U', idUnicode, false, true},
  };
  TRunningApp app(folder);
  app.MainWindow();
  app.Activate();
  EXPECT_EQ(app.Text(idApply), "&Go");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    TabTo(app, idTxt);
    const std::string design = app.Text(c.id);
    app.SetText(c.id, c.caption);
    TRunningApp::PressKey(c.letter, VK_MENU);
    if (c.presses) ExpectPressed(app);
    if (c.ticks) {
      EXPECT_TRUE(WaitUntil([&] { return app.Checked(idUnicode); }));
    }
    EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(c.focusAfter); }));
    if (!c.presses && !c.ticks) ExpectNothingPressed(app, c.focusAfter);
    if (c.ticks) app.Click(idUnicode);
    app.SetText(c.id, design);
  }
}

TEST_F(Window, MessageBoxClosesOnEnterAndOnEsc) {
  TRunningApp app(folder);
  for (const WORD key : {VK_RETURN, VK_ESCAPE}) {
    app.Click(idApply);
    const HWND box = app.WaitForBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box; }));
    TRunningApp::PressKey(key);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << key;
  }
}

// Whether the user sees the window on the screen: shown, not minimised, and within the screen.
bool OnScreen(HWND window) {
  RECT frame, screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, both;
  GetWindowRect(window, &frame);
  return IsWindowVisible(window) && !IsIconic(window) && IntersectRect(&both, &frame, &screen);
}

// The program's windows that the taskbar and the task switcher show: visible top-level windows that
// are not owned and either are no tool windows or ask for an entry.
std::vector<HWND> TaskbarEntries(const TRunningApp& app) {
  std::vector<HWND> entries;
  for (const HWND window : app.TopLevelWindows()) {
    const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    if (!GetWindow(window, GW_OWNER) && (!(exStyle & WS_EX_TOOLWINDOW) || (exStyle & WS_EX_APPWINDOW)))
      entries.push_back(window);
  }
  return entries;
}

TEST_F(Window, HasOneTaskbarEntryWhoseMinimiseHidesTheWindow) {
  TRunningApp app(folder);
  const HWND main = app.MainWindow();
  const std::vector<HWND> entries = TaskbarEntries(app);
  ASSERT_EQ(entries.size(), 1u);
  const HWND entry = entries.front();
  EXPECT_EQ(WindowText(entry), "Plotwright");

  TabTo(app, idGam);
  PostMessageA(entry, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(WaitUntil([&] { return IsIconic(entry) && !OnScreen(main); }));
  PostMessageA(entry, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(WaitUntil([&] { return OnScreen(main); }));
  EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idGam); }));
}

// A box shown at start-up, before the window, carries the program's taskbar entry itself, so that a
// user who clicks another window finds it again; once the window is shown, which carries the entry,
// boxes are owned by it. The program's own message box and the system's error box alike.
TEST_F(Window, AStartUpBoxHasTheTaskbarEntryUntilTheWindowShows) {
  const struct {
    const char* name;
    std::function<void(const TProgramFolder&)> prepare;
  } cases[] = {
      {"no language file", [](const TProgramFolder& where) { where.Remove("ru.lng"); }},
      {"a folder named as the settings file",
       [](const TProgramFolder& where) { CreateDirectoryA(where.PathOf("config.ini").c_str(), nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TProgramFolder startUp("window start-up");
    AddLanguage(startUp);
    c.prepare(startUp);
    TRunningApp app(startUp);
    HWND box = app.WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(app.MainWindowShown());
    EXPECT_EQ(TaskbarEntries(app), std::vector<HWND>{box});
    app.CloseBox(box);
    const HWND main = app.MainWindow();
    EXPECT_EQ(TaskbarEntries(app), std::vector<HWND>{main});
    app.Click(idRu);  // the same box again
    box = app.WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetWindow(box, GW_OWNER), main);
    EXPECT_EQ(TaskbarEntries(app), std::vector<HWND>{main});
    app.CloseBox(box);
  }
}

// A shortcut set to start the program minimised: the window stays off the screen, its entry
// minimised, until the user restores the entry; then it shows with the focus in the source box.
TEST_F(Window, StartedMinimisedShowsOnlyWhenRestored) {
  TRunningApp app(folder, SW_SHOWMINNOACTIVE);
  const HWND main = app.MainWindow();
  EXPECT_TRUE(IsIconic(main));
  EXPECT_FALSE(OnScreen(main));
  PostMessageA(main, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(WaitUntil([&] { return OnScreen(main); }));
  EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idTxt); }));
}

// What the exe carries: the taskbar's icon, the button's glyph and the manifest.
TEST(Resources, IconGlyphAndManifest) {
  const HMODULE exe =
      LoadLibraryExA(ProgramUnderTest().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(exe, nullptr);
  const auto bytes = [&](const char* name, const char* type) {
    const HRSRC resource = FindResourceA(exe, name, type);
    if (!resource) return std::string();
    return std::string(static_cast<const char*>(LockResource(LoadResource(exe, resource))), SizeofResource(exe, resource));
  };

#pragma pack(push, 2)
  struct TIconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD size;
    WORD id;
  };
#pragma pack(pop)
  const std::string group = bytes(MAKEINTRESOURCEA(1), RT_GROUP_ICON);
  ASSERT_EQ(group.size(), 6 + sizeof(TIconGroupEntry)) << "one image";
  TIconGroupEntry icon;
  std::copy_n(group.data() + 6, sizeof icon, reinterpret_cast<char*>(&icon));
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  EXPECT_EQ(icon.bitCount, 24);
  // An icon image is a DIB followed by its AND mask: all clear, so no pixel is transparent.
  const std::string image = bytes(MAKEINTRESOURCEA(icon.id), RT_ICON);
  const std::size_t maskSize = 32 * 4;
  ASSERT_GT(image.size(), maskSize);
  EXPECT_EQ(image.substr(image.size() - maskSize), std::string(maskSize, '\0'));

  // The glyph in each size that the button may take; the design's one in 24-bit colour.
  for (const int size : {16, 24, 32}) {
    SCOPED_TRACE(size);
    const std::string name = "APPLY" + std::to_string(size);
    const auto glyph = static_cast<HBITMAP>(LoadImageA(exe, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(glyph, nullptr);
    DIBSECTION dib;
    ASSERT_TRUE(GetObjectA(glyph, sizeof dib, &dib));
    EXPECT_EQ(dib.dsBm.bmWidth, size);
    EXPECT_EQ(dib.dsBm.bmHeight, size);
    if (size == 16) {
      EXPECT_EQ(dib.dsBm.bmBitsPixel, 24);
    }
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, glyph);
    EXPECT_EQ(GetPixel(dc, 0, 0), kMagenta) << "the transparent colour around the mark";
    bool green = false;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const COLORREF pixel = GetPixel(dc, x, y);
        green = green || (GetGValue(pixel) > 2 * GetRValue(pixel) && GetGValue(pixel) > 2 * GetBValue(pixel));
      }
    EXPECT_TRUE(green);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(glyph);
  }

  const std::string manifest = bytes(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
  for (const char* part : {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"", "level=\"asInvoker\"",
                           ">true</dpiAware>", "supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"",
                           "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true<"})
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
  EXPECT_EQ(manifest.find("activeCodePage"), std::string::npos) << "the converter's command line is in the system's code page";
  FreeLibrary(exe);
}

}  // namespace
