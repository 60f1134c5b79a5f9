// Language files, the ru and es buttons, and the settings file that remembers the choice.
#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "driver.h"

namespace {

const std::vector<std::string> kRussian = TestLanguage("ru");
const std::vector<std::string> kSpanish = TestLanguage("es");

const int kCaptionIds[] = {idLabel1, idLabel2, idLabel3, idFindTxt, idFindGam, idApply};

std::vector<std::string> Captions(TRunningApp& app) {
  std::vector<std::string> captions;
  for (const int id : kCaptionIds) captions.push_back(app.Text(id));
  return captions;
}

std::vector<std::string> CaptionsOf(const std::vector<std::string>& language) {
  return {language.begin(), language.begin() + 6};
}

std::vector<std::string> DesignCaptions() {
  return {Ansi(L"Текстовый файл:"), Ansi(L"Файл игры:"), Ansi(L"Пароль:"),
          Ansi(L"Обзор..."),        Ansi(L"Обзор"),      Ansi(L"Готово")};
}

// Файл "<code>.lng" не найден.
std::string NotFound(const std::string& code) { return Ansi(L"Файл \"") + code + Ansi(L".lng\" не найден."); }

// No converter in the folder, so that the status line shows entry 6.
class Language : public testing::Test {
 protected:
  Language() : folder("language") {
    folder.AddLanguage("ru", kRussian);
    folder.AddLanguage("es", kSpanish);
  }

  // Opens the box that the running handler shows, checks its text and icon, and closes it.
  static void ExpectBox(TRunningApp& app, const std::string& text, bool errorIcon) {
    const HWND box = app.WaitForBox();
    ASSERT_NE(box, nullptr) << text;
    EXPECT_EQ(TRunningApp::BoxText(box), text);
    EXPECT_EQ(TRunningApp::BoxHasIcon(box), errorIcon);
    EXPECT_EQ(WindowText(box), "Plotwright");
    app.CloseBox(box);
  }

  TProgramFolder folder;
};

TEST_F(Language, FirstStartLoadsRussianAndRemembersIt) {
  TRunningApp app(folder);
  EXPECT_EQ(Captions(app), CaptionsOf(kRussian));
  EXPECT_EQ(app.Text(idErr), "ru no converter");
  EXPECT_EQ(folder.ReadFile("config.ini"), "[plotwright]\r\nlang=ru\r\n");
}

TEST_F(Language, ButtonsSwitchTheLanguageAndTheStatusLine) {
  folder.WriteFile("config.ini", "[PlotWright]\r\nLANG=es\r\n");
  TRunningApp app(folder);
  EXPECT_EQ(Captions(app), CaptionsOf(kSpanish));
  EXPECT_EQ(app.Text(idErr), "es no converter");

  app.Click(idRu);
  EXPECT_TRUE(WaitUntil([&] { return Captions(app) == CaptionsOf(kRussian); }));
  EXPECT_EQ(app.Text(idErr), "ru no converter");
  EXPECT_EQ(folder.ReadFile("config.ini"), "[PlotWright]\r\nLANG=ru\r\n");
  EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idTxt); }));  // the button took no focus

  // A status text that is no entry, or no text at all, is left as it is.
  for (const std::string status : {"typed by hand", ""}) {
    app.SetText(idErr, status);
    app.Click(idEs);
    EXPECT_TRUE(WaitUntil([&] { return Captions(app) == CaptionsOf(kSpanish); }));
    EXPECT_EQ(app.Text(idErr), status);
    app.Click(idRu);
    EXPECT_TRUE(WaitUntil([&] { return Captions(app) == CaptionsOf(kRussian); }));
  }
}

// The captions over the boxes take the width of their text, with their left edges in place.
TEST_F(Language, LabelsFitTheirNewCaptions) {
  std::vector<std::string> wide = kSpanish;
  wide[0] = "A caption far wider than the design one";
  wide[1] = "x";
  folder.AddLanguage("es", wide);
  TRunningApp app(folder);
  const RECT label1 = app.Bounds(idLabel1);
  const RECT label2 = app.Bounds(idLabel2);
  app.Click(idEs);
  EXPECT_TRUE(WaitUntil([&] { return app.Text(idLabel1) == wide[0]; }));
  const RECT wider = app.Bounds(idLabel1);
  const RECT narrower = app.Bounds(idLabel2);
  EXPECT_EQ(wider.left, label1.left);
  EXPECT_GT(wider.right - wider.left, 2 * (label1.right - label1.left));
  EXPECT_EQ(narrower.left, label2.left);
  EXPECT_LT(narrower.right - narrower.left, (label2.right - label2.left) / 2);
}

TEST_F(Language, CurrentLanguageButtonReadsTheFileAndWritesTheSettingAgain) {
  TRunningApp app(folder);
  EXPECT_EQ(Captions(app), CaptionsOf(kRussian));
  std::vector<std::string> edited = kRussian;
  edited[0] = "edited";
  folder.AddLanguage("ru", edited);
  folder.Remove("config.ini");
  app.Click(idRu);
  EXPECT_TRUE(WaitUntil([&] { return app.Text(idLabel1) == "edited"; }));
  EXPECT_TRUE(WaitUntil([&] { return folder.ReadFile("config.ini") == "[plotwright]\r\nlang=ru\r\n"; }));
}

TEST_F(Language, MissingFileAtStartUpIsToldBeforeTheWindowShows) {
  folder.WriteFile("..\\ru.lng", "outside the program folder\r\n");
  const struct {
    std::string settings;
    std::string named;
  } cases[] = {
      {"[plotwright]\r\nlang=de\r\n", "de"},
      {"[plotwright]\r\nlang=\r\n", ""},
      {"[plotwright]\r\nlang=..\\ru\r\n", "..\\ru"},  // a path names no language file
  };
  for (const auto& c : cases) {
    folder.WriteFile("config.ini", c.settings);
    TRunningApp app(folder);
    const HWND box = app.WaitForBox();
    ASSERT_NE(box, nullptr) << c.named;
    EXPECT_FALSE(app.MainWindowShown());
    EXPECT_EQ(TRunningApp::BoxText(box), NotFound(c.named));
    EXPECT_FALSE(TRunningApp::BoxHasIcon(box));
    app.CloseBox(box);
    EXPECT_EQ(Captions(app), DesignCaptions());
    EXPECT_EQ(app.Text(idErr), "");  // entry 6 of the still empty table
    EXPECT_EQ(folder.ReadFile("config.ini"), c.settings);
  }
}

TEST_F(Language, MissingFileOnAButtonChangesNothing) {
  folder.Remove("es.lng");
  TRunningApp app(folder);
  app.Click(idEs);
  ExpectBox(app, NotFound("es"), false);
  EXPECT_EQ(Captions(app), CaptionsOf(kRussian));
  EXPECT_EQ(app.Text(idErr), "ru no converter");
  EXPECT_EQ(folder.ReadFile("config.ini"), "[plotwright]\r\nlang=ru\r\n");
}

// Another program holds the file open for writing: the read fails and nothing changes.
TEST_F(Language, FileThatCannotBeReadIsAnErrorAndChangesNothing) {
  TRunningApp app(folder);
  EXPECT_EQ(Captions(app), CaptionsOf(kRussian));
  THeldFile held(folder.PathOf("es.lng"), GENERIC_WRITE, FILE_SHARE_READ);
  app.Click(idEs);
  ExpectBox(app, "I/O error 32.", true);
  held.Release();
  EXPECT_EQ(Captions(app), CaptionsOf(kRussian));
  EXPECT_EQ(app.Text(idErr), "ru no converter");
  EXPECT_EQ(folder.ReadFile("config.ini"), "[plotwright]\r\nlang=ru\r\n");

  // The table was left whole too: the status line still finds its entry.
  app.Click(idEs);
  EXPECT_TRUE(WaitUntil([&] { return app.Text(idErr) == "es no converter"; }));
}

TEST_F(Language, FileThatCannotBeReadAtStartUpEndsTheStartUp) {
  THeldFile held(folder.PathOf("ru.lng"), GENERIC_WRITE, FILE_SHARE_READ);
  TRunningApp app(folder);
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(app.MainWindowShown());
  EXPECT_EQ(TRunningApp::BoxText(box), "I/O error 32.");
  app.CloseBox(box);
  held.Release();
  EXPECT_EQ(Captions(app), DesignCaptions());
  EXPECT_EQ(app.Text(idErr), "");  // the converter check was skipped
  EXPECT_EQ(folder.ReadFile("config.ini"), "");
}

// A folder where the settings file should be: the language applies in full all the same, and the
// failure to remember it is told each time.
TEST_F(Language, UnwritableSettingsFileIsToldAfterTheLanguageApplies) {
  CreateDirectoryA(folder.PathOf("config.ini").c_str(), nullptr);
  TRunningApp app(folder);
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(app.MainWindowShown());
  EXPECT_EQ(TRunningApp::BoxText(box), UnableToWriteSettings(folder));
  EXPECT_TRUE(TRunningApp::BoxHasIcon(box));
  app.CloseBox(box);
  EXPECT_EQ(Captions(app), CaptionsOf(kRussian));
  EXPECT_EQ(app.Text(idErr), "ru no converter");

  app.Click(idEs);
  ExpectBox(app, UnableToWriteSettings(folder), true);
  EXPECT_EQ(Captions(app), CaptionsOf(kSpanish));
  EXPECT_EQ(app.Text(idErr), "es no converter");
}

TEST(ShippedLanguages, ConversionMessagesComeFromTheLanguageFile) {
  TProgramFolder folder("shipped languages");
  folder.AddShippedLanguages();
  TRunningApp app(folder);
  EXPECT_EQ(app.Text(idLabel1), Ansi(L"Текстовый файл:"));
  EXPECT_EQ(app.Text(idErr), Ansi(L"Не найден конвертер plotc.exe"));
}

}  // namespace
