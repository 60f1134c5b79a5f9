// config.ini as the user's editor saves it, and passwords in letters that the code page lacks: the
// password the converter gets is the one the user wrote or typed, or none at all, never a near one.
#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "driver.h"

namespace {


// The ways Notepad saves a file: in the code page, UTF-8 without and with a byte-order mark, and
// UTF-16 ("Unicode") with one.
enum class TSaved { CodePage, Utf8, Utf8WithMark, Utf16 };

std::string Encoded(const std::wstring& text, UINT codePage) {
  const int length = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
  std::string bytes(length, '\0');
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
  return bytes;
}

std::string Saved(const std::wstring& text, TSaved how) {
  switch (how) {
    case TSaved::CodePage:
      return Encoded(text, 1251);
    case TSaved::Utf8:
      return Encoded(text, CP_UTF8);
    case TSaved::Utf8WithMark:
      return "\xEF\xBB\xBF" + Encoded(text, CP_UTF8);
    case TSaved::Utf16:
      return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  }
  return {};
}

// What a press says for a password that the code page cannot spell, in the program's Russian.
const std::wstring kTypedPasswordUnspellable =
    L"Пароль содержит буквы, которых нет в кодировке Windows: конвертер получил бы другой пароль. "
    L"Введите пароль другими буквами.";
const std::wstring kSavedPasswordUnspellable =
    L"Пароль из файла config.ini содержит буквы, которых нет в кодировке Windows, и его нельзя передать "
    L"конвертеру. Введите пароль в поле или исправьте его в config.ini.";

class SettingsFile : public testing::Test {
 protected:
  SettingsFile() : folder("settings file") {
    folder.AddConverter();
    folder.AddLanguage("ru", TestLanguage("ru"));
    folder.AddLanguage("es", TestLanguage("es"));
    folder.WriteFile("story.txt", "source");
  }

  // Presses the conversion button with the paths filled in and the password box as it stands: the
  // box that then opens.
  std::string Press(TRunningApp& app) {
    app.SetText(idTxt, folder.PathOf("story.txt"));
    app.SetText(idGam, "out.gam");
    return app.ClickForBox(idApply);
  }

  std::vector<std::wstring> Convert(TRunningApp& app) {
    EXPECT_EQ(Press(app), "ru started");
    return folder.ConverterWideArguments();
  }

  // Expects the press to say why nothing starts, and to lead to the password box.
  void ExpectRefused(TRunningApp& app, const std::wstring& message) {
    EXPECT_EQ(Press(app), Ansi(message));
    EXPECT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idPass); }));
    EXPECT_EQ(folder.ConverterWideArguments(3000), std::vector<std::wstring>{});  // it never started
  }

  TProgramFolder folder;
};

TEST_F(SettingsFile, ValuesMeanWhatTheUserWroteInEveryEncoding) {
  ASSERT_EQ(GetACP(), 1251u);
  const std::wstring settings = L"[plotwright]\r\nlang=es\r\npassword=Пароль\r\n";
  for (const TSaved how : {TSaved::CodePage, TSaved::Utf8, TSaved::Utf8WithMark, TSaved::Utf16}) {
    SCOPED_TRACE(static_cast<int>(how));
    folder.WriteFile("config.ini", Saved(settings, how));
    TRunningApp app(folder);
    EXPECT_EQ(app.Text(idLabel1), "es source");
    EXPECT_EQ(app.Text(idPass), Ansi(L"Пароль"));
    app.SetText(idPass, "");  // the default password, from the file
    app.Click(idRu);
    EXPECT_TRUE(WaitUntil([&] { return app.Text(idLabel1) == "ru source"; }));
    std::vector<std::wstring> arguments = Convert(app);
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(arguments.back(), L"pПароль");
    // The language is remembered in the file's own encoding, with its mark, and nothing else changes.
    EXPECT_EQ(folder.ReadFile("config.ini"), Saved(L"[plotwright]\r\nlang=ru\r\npassword=Пароль\r\n", how));
  }
}

TEST_F(SettingsFile, PasswordTheCodePageCannotSpellIsNeverReplaced) {
  folder.WriteFile("config.ini", Saved(L"[plotwright]\r\npassword=Κωδικός\r\n", TSaved::Utf8));
  TRunningApp app(folder);
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(TRunningApp::BoxHasIcon(box));
  const std::string text = TRunningApp::BoxText(box);
  EXPECT_NE(text.find(folder.PathOf("config.ini")), std::string::npos) << text;
  app.CloseBox(box);
  EXPECT_EQ(app.Text(idLabel1), "ru source");  // the rest of start-up was done
  EXPECT_EQ(app.Text(idPass), "");
  ExpectRefused(app, kSavedPasswordUnspellable);

  // A password typed into the box is passed as usual.
  app.SetText(idPass, "typed");
  EXPECT_EQ(Convert(app).back(), L"ptyped");
}

// Keys typed into the masked box, not a text set from outside: what the user's keyboard gives.
TEST_F(SettingsFile, TypedPasswordIsPassedAsTypedOrNotAtAll) {
  TRunningApp app(folder);
  const struct {
    std::wstring typed;
    bool spelled;  // by code page 1251
  } cases[] = {{L"Пароль ñ", false}, {L"Contraseña", false}, {L"Пароль ё", true}};
  for (const auto& c : cases) {
    app.Activate();
    PostMessageA(app.MainWindow(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(app.Control(idPass)), TRUE);
    ASSERT_TRUE(WaitUntil([&] { return app.Focus() == app.Control(idPass); }));
    TRunningApp::TypeText(c.typed);  // replaces the whole text, which the focus selected
    ASSERT_TRUE(WaitUntil([&] { return WideWindowText(app.Control(idPass)) == c.typed; }))
        << WideWindowText(app.Control(idPass));
    if (c.spelled) {
      EXPECT_EQ(Convert(app).back(), L"p" + c.typed);
    } else {
      ExpectRefused(app, kTypedPasswordUnspellable);
    }
  }
}

}  // namespace
