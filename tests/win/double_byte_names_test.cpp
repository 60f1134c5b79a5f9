// Names and passwords under code page 932, a double-byte one, in which many letters end in 0x5C,
// the backslash's byte: 表 95 5C, ソ 83 5C, 能 94 5C. The converter still gets each argument whole,
// and a language code holding such a letter still names its own file.
#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "driver.h"

namespace {

const std::vector<std::string> kLanguage = {
    "Source:", "Output:", "Password:", "Browse...", "Browse", "Go",
    "No converter", "Put it beside the program", "No source", "No output", "Started",
};

class DoubleByteNames : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), 932u) << "the letters are double-byte in code page 932: the test runs there";
  }
};

TEST_F(DoubleByteNames, OutputAndPasswordEndingInSuchALetterReachTheConverterWhole) {
  TProgramFolder folder("double byte");
  folder.AddConverter();
  folder.AddLanguage("ru", kLanguage);
  folder.WriteFile(Ansi(L"物語表"), "source");
  const std::wstring converter = folder.WidePathOf(L"plotc.exe");
  const std::wstring source = folder.WidePathOf(L"物語表");
  const std::wstring output = folder.WidePathOf(L"ソ");
  const struct {
    std::wstring output;
    std::wstring password;
    bool unicode;
    std::vector<std::wstring> arguments;
  } cases[] = {
      {L"ゲーム表", L"表能", false, {converter, source, L"ゲーム表", L"p表能"}},
      {output, L"ソ", true, {converter, source, output, L"U", L"pソ"}},
      {L"表\\", L"能\\", false, {converter, source, L"表\\", L"p能\\"}},
      {L"\"表\"", L"表 \"能", true, {converter, source, L"\"表\"", L"U", L"p表 \"能"}},
  };
  TRunningApp app(folder);
  for (const auto& c : cases) {
    app.SetWideText(idTxt, source);
    app.SetWideText(idGam, c.output);
    app.SetWideText(idPass, c.password);
    if (app.Checked(idUnicode) != c.unicode) app.Click(idUnicode);
    EXPECT_TRUE(WaitUntil([&] { return app.Checked(idUnicode) == c.unicode; }));
    EXPECT_EQ(app.ClickForBox(idApply), "Started");
    EXPECT_EQ(folder.ConverterWideArguments(), c.arguments) << c.output << " " << c.password;
  }
}

TEST_F(DoubleByteNames, LanguageCodeEndingInSuchALetterNamesItsOwnFile) {
  TProgramFolder folder("double byte language");
  folder.AddConverter();
  const std::string code = Ansi(L"表");
  std::vector<std::string> language = kLanguage;
  language[0] = Ansi(L"原文:");
  folder.AddLanguage(code, language);
  const std::string settings = "[plotwright]\r\nlang=" + code + "\r\n";
  folder.WriteFile("config.ini", settings);
  TRunningApp app(folder);
  ASSERT_TRUE(WaitUntil([&] { return app.MainWindowShown() || app.BoxOpen(); }));
  ASSERT_FALSE(app.BoxOpen()) << "at start-up: " << TRunningApp::BoxText(app.WaitForBox());
  EXPECT_EQ(app.ShownText(idLabel1), L"原文:");
  EXPECT_EQ(folder.ReadFile("config.ini"), settings);  // the code is remembered as it was
}

}  // namespace
