// The window on a screen set to more dots per inch, as low-vision users set it (150 % is 144, 200 %
// is 192): everything grows with the window's font, by the ratio of its text height to the
// design's 13 pixels, and nothing is cut or overlaps. CTest runs this program in a Wine prefix of
// each setting, which PLOTWRIGHT_DPI names; without it, at 96.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/control_ids.h"
#include "design.h"
#include "driver.h"
#include "window_font.h"

namespace {

int ExpectedDpi() {
  const char* dpi = std::getenv("PLOTWRIGHT_DPI");
  return dpi ? std::atoi(dpi) : 96;
}

// The first pixel of the colour, row by row from the top, within the columns [left, right).
std::optional<POINT> Find(const TPixels& pixels, COLORREF colour, int left = 0, int right = INT_MAX) {
  for (int y = 0; y < static_cast<int>(pixels.size()); ++y)
    for (int x = left; x < std::min<int>(right, pixels[y].size()); ++x)
      if (pixels[y][x] == colour) return POINT{x, y};
  return std::nullopt;
}

// The columns [first, last] that hold the colour within the rectangle.
// The first and last columns of the area that hold a dark pixel: text, whose edges an outline font
// smooths into shades of the background.
std::pair<int, int> DarkColumnsOf(const TPixels& pixels, const RECT& area) {
  std::pair<int, int> columns = {INT_MAX, -1};
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      const COLORREF pixel = pixels[y][x];
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 128)
        columns = {std::min(columns.first, x), std::max(columns.second, x)};
    }
  return columns;
}

const COLORREF kMagenta = RGB(255, 0, 255);

bool IsLabel(int id) { return id == idLabel1 || id == idLabel2 || id == idLabel3; }

class Scaling : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Else Wine gives this program every window's place scaled back to 96 dots per inch.
    SetProcessDPIAware();
  }

  // The shipped languages and no converter, so that the status line shows its red text.
  Scaling() : folder("scaling") { folder.AddShippedLanguages(); }

  TProgramFolder folder;
};

TEST_F(Scaling, ClientAreaAndEveryControlGrowWithTheFont) {
  const HDC screen = GetDC(nullptr);
  ASSERT_EQ(GetDeviceCaps(screen, LOGPIXELSY), ExpectedDpi()) << "the prefix does not have its setting";
  ReleaseDC(nullptr, screen);
  const TWindowFont font;
  TRunningApp app(folder);
  const HWND main = app.MainWindow();
  RECT client;
  GetClientRect(main, &client);
  EXPECT_EQ(client.right, font.Scaled(kDesignClientWidth));
  EXPECT_EQ(client.bottom, font.Scaled(kDesignClientHeight));

  std::vector<RECT> placed;
  for (const TDesignBounds& design : kDesign) {
    SCOPED_TRACE("control " + std::to_string(design.id));
    const RECT bounds = app.Bounds(design.id);
    EXPECT_EQ(bounds.left, font.Scaled(design.left));
    EXPECT_EQ(bounds.top, font.Scaled(design.top));
    // A label takes the size of its text in the window's font.
    const SIZE size = IsLabel(design.id) ? font.Extent(app.Text(design.id))
                                         : SIZE{font.Scaled(design.width), font.Scaled(design.height)};
    EXPECT_EQ(bounds.right - bounds.left, size.cx);
    EXPECT_EQ(bounds.bottom - bounds.top, size.cy);
    EXPECT_LE(bounds.right, client.right) << "cut at the right";
    // The speed buttons' lowest pixels lie below the client area by design.
    if (design.id != idRu && design.id != idEs) {
      EXPECT_LE(bounds.bottom, client.bottom) << "cut at the bottom";
    }
    for (const RECT& other : placed) {
      RECT overlap;
      EXPECT_FALSE(IntersectRect(&overlap, &bounds, &other)) << "overlaps a control before it";
    }
    placed.push_back(bounds);
  }
  SaveScreenshot(main, "window-" + std::to_string(ExpectedDpi()) + "dpi.bmp");  // for docs/accessibility-and-scaling.md
}

// The texts of both shipped languages, and the texts that never change.
TEST_F(Scaling, EveryCaptionFitsItsControl) {
  const TWindowFont font;
  const SIZE edge = {GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE)};
  TRunningApp app(folder);
  for (const int language : {idEs, idRu}) {
    SCOPED_TRACE(language == idEs ? "es" : "ru");
    const std::string before = app.Text(idLabel1);
    app.Click(language);
    ASSERT_TRUE(WaitUntil([&] { return app.Text(idLabel1) != before; }));
    for (const int id : {idLabel1, idLabel2, idLabel3, idFindTxt, idFindGam, idApply, idUnicode, idRu, idEs}) {
      SCOPED_TRACE("control " + std::to_string(id));
      const RECT bounds = app.Bounds(id);
      SIZE room = {bounds.right - bounds.left, bounds.bottom - bounds.top};
      // Inside a button's frame; beside a check box's box and the gap after it.
      if (!IsLabel(id)) room = {room.cx - 2 * edge.cx, room.cy - 2 * edge.cy};
      if (id == idUnicode) room.cx -= GetSystemMetrics(SM_CXMENUCHECK) + font.Scaled(4);
      const SIZE text = font.Extent(app.Text(id));
      EXPECT_LE(text.cx, room.cx);
      EXPECT_LE(text.cy, room.cy);
    }
  }
}

// The glyph is the picture drawn at the size nearest to 16 pixels scaled, shown pixel for pixel,
// with the scaled gap before the caption; the pair is centred on the button.
TEST_F(Scaling, GlyphIsTheCrispPictureOfItsScaledSizeBesideTheCaption) {
  const TWindowFont font;
  const int size = GlyphSize(font);
  const TPixels picture = Picture("APPLY" + std::to_string(size));
  ASSERT_EQ(picture.size(), static_cast<std::size_t>(size));
  const std::optional<POINT> markInPicture = Find(picture, kGreen);
  ASSERT_TRUE(markInPicture);

  TRunningApp app(folder);
  TPixels button;
  std::optional<POINT> mark;
  ASSERT_TRUE(WaitUntil([&] { return (mark = Find(button = app.Pixels(idApply), kGreen)).has_value(); }));
  const POINT glyph = {mark->x - markInPicture->x, mark->y - markInPicture->y};
  const int width = static_cast<int>(button.front().size());
  const int height = static_cast<int>(button.size());
  ASSERT_TRUE(glyph.x >= 0 && glyph.y >= 0 && glyph.x + size <= width && glyph.y + size <= height) << "cut";
  int differing = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (picture[y][x] != kMagenta && picture[y][x] != button[glyph.y + y][glyph.x + x]) ++differing;
  EXPECT_EQ(differing, 0) << "the glyph is not the " << size << "-pixel picture as it stands";
  EXPECT_LE(std::abs(glyph.y - (height - size) / 2), 1) << "not centred in the height";

  // The caption's pixels, inside the button's frame, right of the glyph.
  const int frame = 3;
  const auto [textLeft, textRight] =
      DarkColumnsOf(button, {glyph.x + size, frame, width - frame, height - frame});
  ASSERT_GE(textRight, textLeft) << "no caption";
  const int gap = font.Scaled(4);
  EXPECT_GE(textLeft - (glyph.x + size), gap);
  EXPECT_LE(textLeft - (glyph.x + size), gap + 2);
  // Centred as the caption is wide, by its letters' advances: an outline font's last letter may end
  // its ink a few pixels short of them.
  const int rightMargin = width - (glyph.x + size + gap + font.Extent(app.Text(idApply)).cx);
  EXPECT_LE(std::abs(glyph.x - rightMargin), 2) << "glyph and caption not centred";
  EXPECT_LE(textRight, width - rightMargin);
}

// The message box grows with its font as the system's boxes and dialogs do, by dialog units: its
// OK button is the standard 50 by 14 units, and its text and button keep margins of 7 units.
TEST_F(Scaling, MessageBoxGrowsWithItsFont) {
  const TScreenFont font(MessageFont());
  const SIZE button = font.DialogUnits(50, 14);
  const SIZE margin = font.DialogUnits(7, 7);
  const SIZE edge = {GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE)};
  TRunningApp app(folder);
  app.Click(idApply);  // there is no converter, which the box tells
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  const auto boundsOf = [&](int id) {
    RECT bounds;
    GetWindowRect(GetDlgItem(box, id), &bounds);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
  };
  RECT client;
  GetClientRect(box, &client);
  const RECT text = boundsOf(0xFFFF);
  const RECT ok = boundsOf(IDOK);

  EXPECT_EQ(ok.right - ok.left, button.cx);
  EXPECT_EQ(ok.bottom - ok.top, button.cy);
  const SIZE okText = font.Extent(WindowText(GetDlgItem(box, IDOK)));
  EXPECT_LE(okText.cx, ok.right - ok.left - 2 * edge.cx) << "OK is cut";
  EXPECT_LE(okText.cy, ok.bottom - ok.top - 2 * edge.cy) << "OK is cut";
  const SIZE shown = font.Extent(TRunningApp::BoxText(box), DT_WORDBREAK, text.right - text.left);
  EXPECT_LE(shown.cx, text.right - text.left) << "the text is cut";
  EXPECT_LE(shown.cy, text.bottom - text.top) << "the text is cut";
  for (const RECT& part : {text, ok}) {
    EXPECT_GE(part.left, margin.cx);
    EXPECT_LE(part.right, client.right - margin.cx);
  }
  EXPECT_GE(text.top, margin.cy);
  EXPECT_GE(ok.top - text.bottom, margin.cy);
  EXPECT_LE(ok.bottom, client.bottom - margin.cy);
  SaveScreenshot(box, "message-box-" + std::to_string(ExpectedDpi()) + "dpi.bmp");
  app.CloseBox(box);
}

}  // namespace
