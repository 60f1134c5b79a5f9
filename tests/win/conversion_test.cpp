// The main window at start-up and the conversion button, driven from outside the program.
#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "driver.h"

namespace {

const std::vector<std::string> kLanguage = {
    "Source:", "Output:", "Password:", "Browse...", "Browse", "Go",
    "No converter", "Put it beside the program", "No source", "No output", "Started",
};

// A test that no converter started waits this long for its log: a converter started by mistake
// writes it within about 0.4 s of the press.
const DWORD kConverterStartMs = 3000;

// The program folder's name has spaces: the converter's path must still reach it as one argument.
class Conversion : public testing::Test {
 protected:
  Conversion() : folder("program folder with spaces") {
    folder.AddConverter();
    folder.AddLanguage("ru", kLanguage);
    folder.WriteFile("my story.txt", "source");
    CreateDirectoryA(folder.PathOf("a folder").c_str(), nullptr);
  }

  // Fills the boxes, presses the conversion button and closes the box that says it has started.
  std::vector<std::string> Convert(TRunningApp& app, const std::string& source, const std::string& output,
                                   const std::string& password, bool unicode) {
    app.SetText(idTxt, source);
    app.SetText(idGam, output);
    app.SetText(idPass, password);
    if (app.Checked(idUnicode) != unicode) app.Click(idUnicode);
    EXPECT_TRUE(WaitUntil([&] { return app.Checked(idUnicode) == unicode; }));
    EXPECT_EQ(app.ClickForBox(idApply), "Started");
    return folder.ConverterArguments();
  }

  TProgramFolder folder;
};

// Neither language files nor converter: the window keeps its design texts.
TEST(StartUp, WindowShowsItsDesignTextsWithFocusInTheSourceBox) {
  ASSERT_EQ(GetACP(), 1251u) << "the design texts are Russian: the tests run in code page 1251";
  TProgramFolder folder("bare");
  TRunningApp app(folder);
  const HWND notFound = app.WaitForBox();
  ASSERT_NE(notFound, nullptr);
  app.CloseBox(notFound);
  EXPECT_EQ(WindowText(app.MainWindow()), "Plotwright");
  const struct {
    int id;
    std::wstring text;
  } design[] = {
      {idErr, L""},           {idLabel1, L"Текстовый файл:"}, {idTxt, L""},      {idLabel2, L"Файл игры:"},
      {idGam, L""},           {idFindTxt, L"Обзор..."},       {idFindGam, L"Обзор"}, {idLabel3, L"Пароль:"},
      {idPass, L"Zq"},        {idUnicode, L"Unicode"},        {idApply, L"Готово"}, {idRu, L"ru"},
      {idEs, L"es"},
  };
  for (const auto& control : design) EXPECT_EQ(app.Text(control.id), Ansi(control.text)) << control.id;
  EXPECT_TRUE(GetWindowLongA(app.Control(idPass), GWL_STYLE) & ES_PASSWORD);
  EXPECT_FALSE(app.Checked(idUnicode));
  EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idTxt); }));
}

TEST_F(Conversion, ConverterReceivesEachInputAsOneArgument) {
  const std::string converter = folder.PathOf("plotc.exe");
  const std::string source = folder.PathOf("my story.txt");
  const struct {
    std::string output;
    std::string password;
    bool unicode;
    std::vector<std::string> arguments;
  } cases[] = {
      {"out.gam", "secret", false, {converter, source, "out.gam", "psecret"}},
      {"out.gam", "secret", true, {converter, source, "out.gam", "U", "psecret"}},
      {"C:\\games dir\\", "pass word", false, {converter, source, "C:\\games dir\\", "ppass word"}},
      {"say \"hi\".gam", "a\\\"b\\", true, {converter, source, "say \"hi\".gam", "U", "pa\\\"b\\"}},
      {"   ", " ", false, {converter, source, "   ", "p "}},  // an output of spaces passes the check
      {Ansi(L"игра.gam"), "", false, {converter, source, Ansi(L"игра.gam"), "pZq"}},  // empty: the default
  };
  TRunningApp app(folder);
  for (const auto& c : cases)
    EXPECT_EQ(Convert(app, source, c.output, c.password, c.unicode), c.arguments) << c.output << " " << c.password;
}

// The prefix that lifts the path-length limit makes a path like any other, passed on as typed.
TEST_F(Conversion, LongPathPrefixedSourceIsConverted) {
  const std::string source = "\\\\?\\" + folder.PathOf("my story.txt");
  TRunningApp app(folder);
  EXPECT_EQ(Convert(app, source, "out.gam", "secret", false),
            (std::vector<std::string>{folder.PathOf("plotc.exe"), source, "out.gam", "psecret"}));
}

TEST_F(Conversion, PasswordBoxIsLeftAsTypedWhenTheDefaultIsPassed) {
  TRunningApp app(folder);
  Convert(app, folder.PathOf("my story.txt"), "out.gam", "", false);
  EXPECT_EQ(app.Text(idPass), "");
}

TEST_F(Conversion, DefaultPasswordComesFromTheSettingsFile) {
  folder.WriteFile("config.ini", "[plotwright]\r\npassword=Setting\r\n");
  TRunningApp app(folder);
  EXPECT_EQ(app.Text(idPass), "Setting");
  EXPECT_EQ(Convert(app, folder.PathOf("my story.txt"), "out.gam", "", false).back(), "pSetting");
  // The program remembers its language beside the password, which it never writes.
  EXPECT_EQ(folder.ReadFile("config.ini"), "[plotwright]\r\npassword=Setting\r\nlang=ru\r\n");
}

TEST_F(Conversion, MissingSourceIsReportedAndFocused) {
  // The wildcards would let the system's search find "my story.txt": a ? after the prefix that
  // lifts the path-length limit is one of them.
  const std::string missingSources[] = {"",
                                        folder.PathOf("a folder"),
                                        folder.PathOf("*.txt"),
                                        folder.PathOf("my stor?.txt"),
                                        folder.PathOf("my stor>.txt"),
                                        "\\\\?\\" + folder.PathOf("my stor?.txt"),
                                        folder.PathOf("no such.txt")};
  TRunningApp app(folder);
  app.SetText(idGam, "out.gam");
  for (const std::string& source : missingSources) {
    app.SetText(idTxt, source);
    app.Click(idApply);
    const HWND box = app.WaitForBox();
    ASSERT_NE(box, nullptr) << source;
    EXPECT_EQ(TRunningApp::BoxText(box), "No source") << source;
    EXPECT_FALSE(TRunningApp::BoxHasIcon(box));
    app.CloseBox(box);
    EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idTxt); })) << source;
    EXPECT_EQ(app.Selection(idTxt), std::make_pair(0, static_cast<int>(source.size()))) << source;
  }
  EXPECT_EQ(folder.ConverterArguments(kConverterStartMs), std::vector<std::string>{});  // it never started
}

TEST_F(Conversion, EmptyOutputIsReportedAndFocused) {
  TRunningApp app(folder);
  app.SetText(idTxt, folder.PathOf("my story.txt"));
  app.Click(idApply);
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TRunningApp::BoxText(box), "No output");
  app.CloseBox(box);
  EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idGam); }));
  EXPECT_EQ(folder.ConverterArguments(kConverterStartMs), std::vector<std::string>{});
}

TEST_F(Conversion, MissingConverterIsReportedBeforeTheInputsAreExamined) {
  folder.Remove("plotc.exe");
  TRunningApp app(folder);
  EXPECT_EQ(app.Text(idErr), "No converter");
  app.SetText(idErr, "");
  app.Click(idApply);  // the source box is empty too: only the converter is reported
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TRunningApp::BoxText(box), "No converter\n\rPut it beside the program");
  EXPECT_FALSE(TRunningApp::BoxHasIcon(box));
  EXPECT_EQ(app.Text(idErr), "No converter");
  app.CloseBox(box);
  EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idApply); }));

  // Put in place while the program runs, the converter is found by the next press, which clears
  // the status line.
  folder.AddConverter();
  EXPECT_EQ(Convert(app, folder.PathOf("my story.txt"), "out.gam", "", false).size(), 4u);
  EXPECT_EQ(app.Text(idErr), "");
}

// Before any language has been loaded, every message of the table is empty: the boxes still open.
TEST(NoLanguage, MessagesOpenEmptyBoxes) {
  TProgramFolder folder("no language");
  TRunningApp app(folder);
  app.CloseBox(app.WaitForBox());  // the language file is missing
  app.Click(idApply);
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TRunningApp::BoxText(box), "\n\r");
  EXPECT_EQ(app.Text(idErr), "");
}

TEST_F(Conversion, ConverterThatCannotStartIsAnErrorNotASuccess) {
  folder.WriteFile("plotc.exe", "not a program");
  TRunningApp app(folder);
  app.SetText(idTxt, folder.PathOf("my story.txt"));
  app.SetText(idGam, "out.gam");
  app.Click(idApply);
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(TRunningApp::BoxHasIcon(box));
  EXPECT_EQ(WindowText(box), "Plotwright");
  const std::string text = TRunningApp::BoxText(box);
  EXPECT_EQ(text.rfind("Cannot start \"" + folder.PathOf("plotc.exe") + "\": ", 0), 0u) << text;
  EXPECT_EQ(text.back(), '.');
  app.CloseBox(box);
  EXPECT_FALSE(app.BoxOpen());  // no message that the conversion started follows
}

}  // namespace
