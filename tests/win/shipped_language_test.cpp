// The language files that ship with the program show their intended texts under each code page
// they are meant for. A language file is read as bytes and shown in the system's code page:
// ru.lng is written in code page 1251; es.lng, plain ASCII, reads the same under 1251, where the
// program is mostly used, and under 1252. The code page is the one that PLOTWRIGHT_CODE_PAGE asks
// Wine for (1251 unless given).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/control_ids.h"
#include "driver.h"

namespace {

struct TShippedLanguage {
  std::string code;
  std::vector<UINT> codePages;
  // The captions over the boxes, the two browse buttons, the conversion button, and the status
  // line saying that the converter is missing.
  std::vector<std::wstring> shown;
};

const TShippedLanguage kShipped[] = {
    {"ru",
     {1251},
     {L"Текстовый файл:", L"Файл игры:", L"Пароль:", L"Обзор...", L"Обзор", L"Готово",
      L"Не найден конвертер plotc.exe"}},
    {"es",
     {1251, 1252},
     {L"Archivo de texto:", L"Archivo del juego:", L"Clave:", L"Examinar...", L"Examinar", L"Listo",
      L"No se encuentra el conversor plotc.exe"}},
};

const int kShownIds[] = {idLabel1, idLabel2, idLabel3, idFindTxt, idFindGam, idApply, idErr};

UINT CodePageAskedFor() {
  char value[16] = "";
  const DWORD length = GetEnvironmentVariableA("PLOTWRIGHT_CODE_PAGE", value, sizeof value);
  return length > 0 && length < sizeof value ? std::stoul(value) : 1251;
}

TEST(ShippedLanguageFiles, ShowTheirTextsUnderTheCodePagesTheyAreMeantFor) {
  const UINT codePage = CodePageAskedFor();
  // A locale that Wine cannot find leaves another code page, and the texts would be checked under it.
  ASSERT_EQ(GetACP(), codePage);
  std::vector<const TShippedLanguage*> meant;
  for (const TShippedLanguage& language : kShipped)
    if (std::count(language.codePages.begin(), language.codePages.end(), codePage)) meant.push_back(&language);
  ASSERT_FALSE(meant.empty()) << "no shipped language file is meant for code page " << codePage;

  for (const TShippedLanguage* language : meant) {
    TProgramFolder folder("shipped " + language->code);
    folder.AddShippedLanguages();
    folder.WriteFile("config.ini", "[plotwright]\r\nlang=" + language->code + "\r\n");
    TRunningApp app(folder);
    std::vector<std::wstring> shown;
    for (const int id : kShownIds) shown.push_back(app.ShownText(id));
    EXPECT_EQ(shown, language->shown) << language->code << ".lng under code page " << codePage;
  }
}

}  // namespace
