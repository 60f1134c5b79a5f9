#pragma once

// What the tests of config.ini share: a program folder to convert in, and what the program says of
// passwords it will not pass.
#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "driver.h"

// The text in a code page's bytes, as an editor saves it in that code page.
inline std::string Encoded(const std::wstring& text, UINT codePage) {
  const int length = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
  std::string bytes(length, '\0');
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
  return bytes;
}

// What a press says for a password that the code page cannot spell, in the program's Russian.
inline const std::wstring kTypedPasswordUnspellable =
    L"Пароль содержит буквы, которых нет в кодировке Windows: конвертер получил бы другой пароль. "
    L"Введите пароль другими буквами.";
inline const std::wstring kSavedPasswordUnspellable =
    L"Пароль из файла config.ini содержит буквы, которых нет в кодировке Windows, и его нельзя передать "
    L"конвертеру. Введите пароль в поле или исправьте его в config.ini.";

inline const std::wstring kSavedPasswordUnread =
    L"Файл config.ini не удалось прочитать при запуске, поэтому пароль по умолчанию неизвестен. "
    L"Введите пароль в поле.";

// Starts the program in the folder, whose start-up cannot remember the language in config.ini: the
// box says so, and the Russian of the folder applies all the same.
inline void ExpectStartUpUnableToWrite(const TProgramFolder& folder) {
  TRunningApp app(folder);
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TRunningApp::BoxText(box), UnableToWriteSettings(folder));
  app.CloseBox(box);
  EXPECT_EQ(app.Text(idLabel1), "ru source");
}

// A program folder with the converter, the test's languages and a source file; config.ini is the
// test's to write.
class SettingsFile : public testing::Test {
 protected:
  explicit SettingsFile(const char* name = "settings file") : folder(name) {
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

  // Expects the box that start-up shows, and closes it: its text, which starts with the one given.
  std::string StartUpBox(TRunningApp& app, const std::string& start) {
    const HWND box = app.WaitForBox();
    if (!box) {
      ADD_FAILURE() << "no box at start-up";
      return {};
    }
    EXPECT_TRUE(TRunningApp::BoxHasIcon(box));
    const std::string text = TRunningApp::BoxText(box);
    EXPECT_EQ(text.substr(0, start.size()), start);
    app.CloseBox(box);
    return text;
  }

  // Presses the language button, which cannot remember the language: the box says so.
  void ExpectUnwritable(TRunningApp& app, int button) {
    EXPECT_EQ(app.ClickForBox(button), UnableToWriteSettings(folder));
  }

  TProgramFolder folder;
};
