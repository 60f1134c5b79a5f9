// The language files that ship with the program, and the window's own texts, show in their own
// letters whatever the system's code page: every caption, the status line and every box, in Russian
// and in Spanish, read back in UTF-16 as the user sees them. The code page is the one that
// PLOTWRIGHT_CODE_PAGE asks Wine for (1251 unless given; 1252, 932 and 65001, UTF-8, too).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/control_ids.h"
#include "driver.h"

namespace {

const int kCaptionIds[] = {idLabel1, idLabel2, idLabel3, idFindTxt, idFindGam, idApply};

UINT CodePageAskedFor() {
  char value[16] = "";
  const DWORD length = GetEnvironmentVariableA("PLOTWRIGHT_CODE_PAGE", value, sizeof value);
  return length > 0 && length < sizeof value ? std::stoul(value) : 1251;
}

// The entries of a shipped language file, as its letters stand in the file: UTF-8 after a mark,
// one entry a line.
std::vector<std::wstring> ShippedEntries(const std::string& code) {
  std::ifstream file(TestFolder() + code + ".lng", std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const std::string text = bytes.str();
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << code << ".lng has no UTF-8 mark";
  std::vector<std::wstring> entries;
  std::istringstream lines(text.substr(3));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    entries.push_back(WideFromUtf8(line).value());
  }
  EXPECT_EQ(entries.size(), 11u) << code << ".lng";
  entries.resize(11);
  return entries;
}

std::vector<std::wstring> Captions(TRunningApp& app) {
  std::vector<std::wstring> captions;
  for (const int id : kCaptionIds) captions.push_back(app.ShownText(id));
  return captions;
}

class ShippedLanguages : public testing::Test {
 protected:
  void SetUp() override {
    // A locale that Wine cannot find leaves another code page, and the texts would be checked under it.
    ASSERT_EQ(GetACP(), CodePageAskedFor());
  }

  // A program folder with the shipped files and config.ini naming the language.
  static TProgramFolder FolderFor(const std::string& code) {
    TProgramFolder folder("shipped " + code + " " + std::to_string(CodePageAskedFor()));
    folder.AddShippedLanguages();
    folder.WriteFile("config.ini", "[plotwright]\r\nlang=" + code + "\r\n");
    return folder;
  }
};

TEST_F(ShippedLanguages, EveryCaptionStatusLineAndBoxShowsTheFilesLetters) {
  for (const std::string code : {"ru", "es"}) {
    SCOPED_TRACE(code + ".lng under code page " + std::to_string(CodePageAskedFor()));
    const std::vector<std::wstring> entries = ShippedEntries(code);
    const TProgramFolder folder = FolderFor(code);
    TRunningApp app(folder);
    EXPECT_EQ(Captions(app), std::vector<std::wstring>(entries.begin(), entries.begin() + 6));
    EXPECT_EQ(app.ShownText(idErr), entries[6]);
    if (code == "ru" && (CodePageAskedFor() == 1252 || CodePageAskedFor() == 932)) {
      app.Activate();
      SaveScreenshot(app.MainWindow(), TestFolder() + "window-ru-cp" + std::to_string(CodePageAskedFor()) + ".bmp");
    }
    EXPECT_EQ(app.ClickForShownBox(idApply), entries[6] + L"\n\r" + entries[7]);

    folder.AddConverter();
    EXPECT_EQ(app.ClickForShownBox(idApply), entries[8]);
    app.SetWideText(idTxt, folder.WidePathOf(L"ru.lng"));
    EXPECT_EQ(app.ClickForShownBox(idApply), entries[9]);
    app.SetWideText(idGam, folder.WidePathOf(L"game.gam"));
    EXPECT_EQ(app.ClickForShownBox(idApply), entries[10]);
    folder.ConverterWideArguments();  // lets the stand-in converter's log go

    // A built-in message speaks the language loaded, whatever the code page.
    if (!ExactAnsi(L"ł")) {
      app.SetWideText(idPass, L"hasło");
      EXPECT_EQ(app.ClickForShownBox(idApply),
                code == "ru" ? L"Пароль содержит буквы, которых нет в кодировке Windows: конвертер получил бы другой "
                               L"пароль. Введите пароль другими буквами."
                             : L"La contraseña contiene letras que la codificación de Windows no admite: el conversor "
                               L"recibiría otra contraseña. Escriba la contraseña con otras letras.");
    }
  }
}

// Until a language file is applied the window shows its design texts, in Russian on any system, and
// the missing file's message names the code in its own letters.
TEST_F(ShippedLanguages, DesignTextsFilterAndMissingFileMessageShowTheirLetters) {
  TProgramFolder folder("design " + std::to_string(CodePageAskedFor()));
  folder.AddShippedLanguages();
  // Saved in UTF-8 by today's editors: the code may hold letters that the code page lacks.
  folder.WriteFile("config.ini", "\xEF\xBB\xBF[plotwright]\r\nlang=\xE6\x97\xA5\xE6\x9C\xAC\r\n");  // 日本
  TRunningApp app(folder);
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TRunningApp::ShownBoxText(box), L"Файл \"日本.lng\" не найден.");
  EXPECT_EQ(WideWindowText(box), L"Plotwright");
  app.CloseBox(box);
  EXPECT_EQ(Captions(app), (std::vector<std::wstring>{L"Текстовый файл:", L"Файл игры:", L"Пароль:", L"Обзор...",
                                                       L"Обзор", L"Готово"}));

  app.Click(idFindTxt);
  const TFileDialogWindow open = app.WaitForFileDialog();
  EXPECT_EQ(open.FileTypes(), (std::vector<std::wstring>{L"Текстовые файлы игр (*.txt)", L"Все файлы (*.*)"}));
  open.Cancel();
  app.Click(idFindGam);
  const TFileDialogWindow save = app.WaitForFileDialog();
  EXPECT_EQ(save.FileTypes(), std::vector<std::wstring>{L"Файл VXR-игр (*.gam)"});
  save.Cancel();
}

}  // namespace
