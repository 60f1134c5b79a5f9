// The window while the screen changes under it, as Windows changes it: the scale of its monitor
// (the window moved to another monitor, or the user's setting changed), and a high-contrast theme
// turned on or off. Wine makes neither happen to a running program, so tests/win/display_hook.c
// makes them inside the program's process, as the library of hooks set for the length of each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/control_ids.h"
#include "design.h"
#include "driver.h"
#include "window_font.h"

namespace {

// The hooks of display_hook.c on every thread of the desktop, set by rundll32 of the exe's machine
// (a hook's library is loaded only by a process of its own machine), until the test ends.
class TDisplayHooks {
 public:
  TDisplayHooks()
      : ready_(CreateEventA(nullptr, TRUE, FALSE, "PlotwrightDisplayHookReady")),
        stop_(CreateEventA(nullptr, TRUE, FALSE, "PlotwrightDisplayHookStop")) {
    ResetEvent(ready_);
    ResetEvent(stop_);
    char system[MAX_PATH];
    ProgramIs32Bit() ? GetSystemWow64DirectoryA(system, MAX_PATH) : GetSystemDirectoryA(system, MAX_PATH);
    const std::string library = ProgramIs32Bit() ? "display_hook_i686.dll" : "display_hook_x86_64.dll";
    std::string commandLine =
        std::string("\"") + system + "\\rundll32.exe\" \"" + TestFolder() + library + "\",Install";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    EXPECT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &process_));
    EXPECT_EQ(WaitForSingleObject(ready_, 30000), WAIT_OBJECT_0) << "the hooks were not set";
  }
  ~TDisplayHooks() {
    SetEvent(stop_);
    WaitForSingleObject(process_.hProcess, 10000);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    CloseHandle(stop_);
    CloseHandle(ready_);
  }
  TDisplayHooks(const TDisplayHooks&) = delete;
  TDisplayHooks& operator=(const TDisplayHooks&) = delete;

  // Moves the window to a monitor of that scale, as Windows does: asked its size there, it is given
  // a rectangle of that size where it stands.
  static void ChangeScale(HWND window, int dpi) { Send(window, "Plotwright display test: scale", dpi, 0); }
  // Turns high contrast on or off, in the black theme's colours (yellow text on black) or the
  // system's own, and tells the window as Windows tells every window.
  static void SetHighContrast(HWND window, bool on, bool blackTheme) {
    Send(window, "Plotwright display test: high contrast", on, blackTheme);
  }

 private:
  static void Send(HWND window, const char* name, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result;
    ASSERT_TRUE(SendMessageTimeoutA(window, RegisterWindowMessageA(name), wParam, lParam, SMTO_NORMAL, 10000, &result));
  }

  HANDLE ready_;
  HANDLE stop_;
  PROCESS_INFORMATION process_ = {};
};

RECT WindowRect(HWND window) {
  RECT bounds;
  GetWindowRect(window, &bounds);
  return bounds;
}

std::string Shown(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

bool IsLabel(int id) { return id == idLabel1 || id == idLabel2 || id == idLabel3; }

// The client area and every control where the program places them when it starts at that scale:
// by the ratio of the window's font's text height there to 13, each within a pixel; the labels at
// the size of their texts.
void ExpectLaidOutAt(TRunningApp& app, int dpi) {
  SCOPED_TRACE("at " + std::to_string(dpi) + " dots per inch");
  const TWindowFont font(dpi);
  RECT client;
  GetClientRect(app.MainWindow(), &client);
  EXPECT_EQ(client.right, font.Scaled(kDesignClientWidth));
  EXPECT_EQ(client.bottom, font.Scaled(kDesignClientHeight));
  for (const TDesignBounds& design : kDesign) {
    SCOPED_TRACE("control " + std::to_string(design.id));
    const RECT bounds = app.Bounds(design.id);
    const SIZE size = IsLabel(design.id) ? font.Extent(app.Text(design.id))
                                         : SIZE{font.Scaled(design.width), font.Scaled(design.height)};
    EXPECT_NEAR(bounds.left, font.Scaled(design.left), 1);
    EXPECT_NEAR(bounds.top, font.Scaled(design.top), 1);
    EXPECT_NEAR(bounds.right - bounds.left, size.cx, 1);
    EXPECT_NEAR(bounds.bottom - bounds.top, size.cy, 1);
    // Drawn where it now stands: not the bare button face of the form beneath it.
    EXPECT_TRUE(WaitUntil([&] {
      for (const auto& row : app.Pixels(design.id))
        if (std::count(row.begin(), row.end(), GetSysColor(COLOR_BTNFACE)) < static_cast<int>(row.size())) return true;
      return false;
    })) << "not drawn";
  }
  // Nothing of the old layout is left on the screen: once settled, the controls painted afresh
  // show the same, for as long as they are watched. (Edit boxes are left out: the caret blinks.)
  const auto controlPixels = [&] {
    std::vector<TPixels> pixels;
    for (const TDesignBounds& design : kDesign)
      if (design.id != idTxt && design.id != idGam && design.id != idPass) pixels.push_back(app.Pixels(design.id));
    return pixels;
  };
  std::vector<TPixels> shown;
  WaitUntil([&] {
    std::vector<TPixels> now = controlPixels();
    return std::exchange(shown, std::move(now)) == shown;
  });
  RedrawWindow(app.MainWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_FALSE(WaitUntil([&] { return controlPixels() != shown; }, 500)) << "what it showed was left of the old layout";
}

int CountOf(const TPixels& pixels, COLORREF colour) {
  int count = 0;
  for (const auto& row : pixels) count += static_cast<int>(std::count(row.begin(), row.end(), colour));
  return count;
}

// The colour a text is drawn in: of the pixels farthest from the background's colour, that of its
// top left corner. (The edges of letters are smoothed into the background; their stems are not.)
COLORREF InkOf(const TPixels& pixels) {
  const COLORREF background = pixels[0][0];
  const auto distance = [&](COLORREF pixel) {
    return std::abs(GetRValue(pixel) - GetRValue(background)) + std::abs(GetGValue(pixel) - GetGValue(background)) +
           std::abs(GetBValue(pixel) - GetBValue(background));
  };
  COLORREF ink = background;
  for (const auto& row : pixels)
    for (const COLORREF pixel : row)
      if (distance(pixel) > distance(ink)) ink = pixel;
  return ink;
}

// The contrast ratio of two colours, as accessibility guidelines (WCAG 2) measure it: 1 to 21.
double ContrastRatio(COLORREF a, COLORREF b) {
  const auto luminance = [](COLORREF colour) {
    const auto linear = [](int channel) {
      const double c = channel / 255.0;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour)) + 0.0722 * linear(GetBValue(colour));
  };
  const double lighter = std::max(luminance(a), luminance(b));
  const double darker = std::min(luminance(a), luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

std::string Hex(COLORREF colour) {
  char text[8];
  snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

class DisplayChange : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Else Wine gives this program every window's place scaled back to 96 dots per inch.
    SetProcessDPIAware();
  }

  // The shipped languages and no converter, so that the status line shows its text.
  DisplayChange() : folder("display change") { folder.AddShippedLanguages(); }

  TProgramFolder folder;
  TDisplayHooks hooks;
};

TEST_F(DisplayChange, AfterAChangeOfScaleTheWindowIsTheOneMadeAtThatScaleWhereItStood) {
  const int dpi = ScreenDpi();
  TRunningApp app(folder);
  const HWND main = app.MainWindow();
  ExpectLaidOutAt(app, dpi);
  const RECT start = WindowRect(main);
  for (const int changed : {192, 144}) {
    TDisplayHooks::ChangeScale(main, changed);
    EXPECT_EQ(WindowRect(main).left, start.left);
    EXPECT_EQ(WindowRect(main).top, start.top);
    ExpectLaidOutAt(app, changed);
    // The glyph is the picture of its new size, unstretched: it shows as many of the mark's green
    // pixels as that picture has.
    const int glyphSize = GlyphSize(TWindowFont(changed));
    const int marks = CountOf(Picture("APPLY" + std::to_string(glyphSize)), kGreen);
    EXPECT_TRUE(WaitUntil([&] { return CountOf(app.Pixels(idApply), kGreen) == marks; }))
        << "not the " << glyphSize << "-pixel glyph";
    SaveScreenshot(main, "window-" + std::to_string(changed) + "dpi-after-change.bmp");  // for the docs
    TDisplayHooks::ChangeScale(main, dpi);
    EXPECT_EQ(Shown(WindowRect(main)), Shown(start));
  }
}

// Each change makes the window anew from the design numbers: back and forth, it neither grows nor
// shrinks by a pixel.
TEST_F(DisplayChange, RoundTripsOfScaleLeaveNoDrift) {
  const int dpi = ScreenDpi();
  TRunningApp app(folder);
  const HWND main = app.MainWindow();
  const RECT start = WindowRect(main);
  TDisplayHooks::ChangeScale(main, 2 * dpi);
  const RECT doubled = WindowRect(main);
  RECT client;
  GetClientRect(main, &client);
  ASSERT_EQ(client.bottom, TWindowFont(2 * dpi).Scaled(kDesignClientHeight)) << "not laid out at the new scale";
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TDisplayHooks::ChangeScale(main, 2 * dpi);
    ASSERT_EQ(Shown(WindowRect(main)), Shown(doubled));
    TDisplayHooks::ChangeScale(main, dpi);
    ASSERT_EQ(Shown(WindowRect(main)), Shown(start));
  }
  ExpectLaidOutAt(app, dpi);
}

// The message box is laid out in dialog units of the message font at its monitor's scale, as the
// system's boxes are: moved to a monitor of another, it is laid out again there.
TEST_F(DisplayChange, TheMessageBoxTakesTheScaleOfItsMonitor) {
  const int dpi = 2 * ScreenDpi();
  TRunningApp app(folder);
  app.Click(idApply);  // there is no converter, which the box tells
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  TDisplayHooks::ChangeScale(box, dpi);
  const TScreenFont font(MessageFont(dpi));
  RECT ok;
  GetWindowRect(GetDlgItem(box, IDOK), &ok);
  const SIZE button = font.DialogUnits(50, 14);
  EXPECT_EQ(ok.right - ok.left, button.cx);
  EXPECT_EQ(ok.bottom - ok.top, button.cy);
  RECT text;
  GetWindowRect(GetDlgItem(box, 0xFFFF), &text);
  const SIZE shown = font.Extent(TRunningApp::BoxText(box), DT_WORDBREAK, text.right - text.left);
  EXPECT_LE(shown.cx, text.right - text.left) << "the text is cut";
  EXPECT_LE(shown.cy, text.bottom - text.top) << "the text is cut";
  EXPECT_EQ(app.Focus(), GetDlgItem(box, IDOK)) << "Enter no longer closes the box";
  app.CloseBox(box);
}

// In a high-contrast theme the status line is in the theme's text colour, as every other text,
// from the start and whenever the theme is turned on; outside one it is a red that reads at 4.5:1
// or more on the button face. A switch shows at once, without a restart.
TEST_F(DisplayChange, TheStatusLineTakesTheHighContrastThemesTextColourLive) {
  const COLORREF themeText = RGB(255, 255, 0);  // the black theme's of display_hook.c
  SetEnvironmentVariableA("PLOTWRIGHT_START_IN_HIGH_CONTRAST", "1");
  TRunningApp app(folder);
  SetEnvironmentVariableA("PLOTWRIGHT_START_IN_HIGH_CONTRAST", nullptr);
  const HWND main = app.MainWindow();
  ASSERT_FALSE(app.Text(idErr).empty());
  const auto inkIs = [&](COLORREF colour) { return WaitUntil([&] { return InkOf(app.Pixels(idErr)) == colour; }); };
  EXPECT_TRUE(inkIs(themeText)) << "started in high contrast: " << Hex(InkOf(app.Pixels(idErr)));
  SaveScreenshot(main, "window-high-contrast.bmp");  // for the docs

  TDisplayHooks::SetHighContrast(main, false, false);
  COLORREF red = 0;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_TRUE(WaitUntil([&] {
    red = InkOf(app.Pixels(idErr));
    return GetRValue(red) >= 128 && GetGValue(red) == 0 && GetBValue(red) == 0;
  })) << "high contrast turned off: " << Hex(red);
  EXPECT_GE(ContrastRatio(red, face), 4.5) << Hex(red) << " on " << Hex(face);

  // Turned on again with the colours as they were: told only that high contrast is on.
  TDisplayHooks::SetHighContrast(main, true, false);
  EXPECT_TRUE(inkIs(GetSysColor(COLOR_WINDOWTEXT))) << "high contrast turned on: " << Hex(InkOf(app.Pixels(idErr)));
}

}  // namespace
