// config.ini saved in one code page and read under another: bytes that the system's code page
// cannot read as text are no password the user wrote, and never reach the converter; a value it
// reads reaches it byte for byte, and its 2047-byte limit never cuts a letter in two. Run where the
// code page is UTF-8 (65001) and where it is a double-byte one (932).
#include <gtest/gtest.h>

#include <algorithm>

#include "settings_fixture.h"

namespace {

struct TCodePage {
  UINT codePage;
  std::string unreadable;  // a password's bytes that the code page cannot read
  std::wstring password;   // one that it reads
  std::wstring letter;     // a letter of more than one byte
};

const TCodePage kCodePages[] = {
    // Saved in 1251; and in the code page's own UTF-8.
    {CP_UTF8, Encoded(L"Пароль", 1251), L"Пароль", L"Я"},
    // A pair that 932 lacks; and 表, whose second byte is the backslash's.
    {932, "pass\x85\x40word", L"表示", L"表"},
};

class SettingsCodePage : public SettingsFile {
 protected:
  SettingsCodePage() : SettingsFile("settings code page") {}

  void SetUp() override {
    const auto found = std::find_if(std::begin(kCodePages), std::end(kCodePages),
                                    [](const TCodePage& c) { return c.codePage == GetACP(); });
    ASSERT_NE(found, std::end(kCodePages)) << "code page " << GetACP() << ": the test runs under 65001 or 932";
    codePage = *found;
  }

  TCodePage codePage;
};

TEST_F(SettingsCodePage, PasswordTheCodePageCannotReadIsNeverSent) {
  folder.WriteFile("config.ini", "[plotwright]\r\npassword=" + codePage.unreadable + "\r\n");
  TRunningApp app(folder);
  const std::string text = StartUpBox(app, "");
  EXPECT_NE(text.find(folder.PathOf("config.ini")), std::string::npos) << text;
  EXPECT_NE(text, UnableToWriteSettings(folder));
  EXPECT_EQ(app.Text(idLabel1), "ru source");
  EXPECT_EQ(app.Text(idPass), "");
  ExpectRefused(app, kSavedPasswordUnspellable);
}

TEST_F(SettingsCodePage, PasswordTheCodePageReadsIsSentByteForByte) {
  const std::wstring atTheLimit(2047 - Ansi(codePage.letter).size() + 1, L'a');
  const struct {
    std::wstring saved;
    std::wstring sent;
  } cases[] = {
      {codePage.password, codePage.password},
      // The letter's last byte would be the 2048th: the letter goes whole.
      {atTheLimit + codePage.letter, atTheLimit},
  };
  for (const auto& c : cases) {
    folder.WriteFile("config.ini", "[plotwright]\r\npassword=" + Encoded(c.saved, CP_ACP) + "\r\n");
    TRunningApp app(folder);
    ASSERT_TRUE(WaitUntil([&] { return app.MainWindowShown() || app.BoxOpen(); }));
    ASSERT_FALSE(app.BoxOpen()) << "at start-up: " << TRunningApp::BoxText(app.WaitForBox());
    EXPECT_EQ(WideWindowText(app.Control(idPass)), c.sent);
    app.SetText(idPass, "");  // the default password, from the file
    const std::vector<std::wstring> arguments = Convert(app);
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(arguments.back(), L"p" + c.sent);
  }
}

}  // namespace
