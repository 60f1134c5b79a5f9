#include "app/main_window.h"

#include "app/control_ids.h"
#include "app/settings.h"
#include "portable/exception.h"
#include "portable/file_path.h"
#include "system/ansi.h"
#include "system/files.h"
#include "ui/guard.h"

TfrmMain::TfrmMain() : TForm(L"TfrmMain", L"Plotwright", 420, 160) {
  OnCreate = [this] { FormCreate(); };
  OnDropFiles = [this](const std::vector<std::wstring>& names, TControl* target) { FormDropFiles(names, target); };
  btnFindTxt.OnClick = [this] { btnFindTxtClick(); };
  btnFindGam.OnClick = [this] { btnFindGamClick(); };
  btnApply.OnClick = [this] { btnApplyClick(); };
  btnRu.OnClick = [this] { btnRuClick(); };
  btnEs.OnClick = [this] { btnEsClick(); };
}

void TfrmMain::CreateControls() {
  struct TDesign {
    TControl& control;
    TControlId id;
    TBounds bounds;
    const wchar_t* text;
  };
  // Rows in creation order, which is the tab order; a label comes just before the box it names,
  // so that its mnemonic leads there.
  const TDesign design[] = {
      // control   id          left  top  width height  design text
      {lbErr,      idErr,      {0,   5,   417,  17},    L""},
      {Label1,     idLabel1,   {24,  24,  88,   13},    L"Текстовый файл:"},
      {edtTxt,     idTxt,      {24,  40,  289,  21},    L""},
      {Label2,     idLabel2,   {24,  64,  60,   13},    L"Файл игры:"},
      {edtGam,     idGam,      {24,  80,  289,  21},    L""},
      {btnFindTxt, idFindTxt,  {320, 40,  75,   20},    L"Обзор..."},
      {btnFindGam, idFindGam,  {320, 80,  75,   20},    L"Обзор"},
      {Label3,     idLabel3,   {24,  104, 41,   13},    L"Пароль:"},
      {edtPass,    idPass,     {24,  120, 137,  21},    L""},
      {chbUnicode, idUnicode,  {176, 122, 137,  17},    L"Unicode"},
      {btnApply,   idApply,    {320, 112, 73,   30},    L"Готово"},
      {btnRu,      idRu,       {0,   144, 22,   18},    L"ru"},
      {btnEs,      idEs,       {24,  144, 22,   18},    L"es"},
  };
  for (const TDesign& row : design) row.control.Create(*this, row.id, row.bounds, row.text);
  // The dialogs' default extensions *.txt and *.gam are given as the bare extension that the system
  // adds to a name typed without one.
  dlgOpen.Filter = L"Текстовые файлы игр (*.txt)|*.txt|Все файлы (*.*)|*.*";
  dlgOpen.DefaultExt = L"txt";
  dlgSave.Filter = L"Файл VXR-игр (*.gam)|*.gam";
  dlgSave.DefaultExt = L"gam";
}

void TfrmMain::FormCreate() {
  progDir = ExtractFilePath(ModuleFileName());
  iniFile.emplace(SettingsFileName());
  // A settings file that cannot be read holds values no one knows: the language is the one used
  // when none is saved, there is no default password for this run, and nothing is written at
  // start-up, which would put a guess in place of the user's choice.
  const bool settingsRead = !iniFile->ReadFailure();
  if (settingsRead) {
    defaultPassword = iniFile->ReadString(kSettingsSection, kPasswordKey, kBuiltInPassword);
    curLang = iniFile->ReadText(kSettingsSection, kLanguageKey, kDefaultLanguage);
  } else {
    curLang = kDefaultLanguage;
  }
  if (defaultPassword) edtPass.SetText(WideFromAnsi(*defaultPassword));
  // An error of the language start-up ends it there and is shown; what is wrong with the settings
  // is told after it all the same, so that one box never hides another.
  RunGuarded([&] {
    const bool languageRead = ApplyLangFile(curLang);
    // The converter is checked before the language is remembered, so that a settings file that
    // cannot be written does not hide a missing converter.
    if (!FileExists(ConverterPath())) SetStatus(langStr[leConverterMissing]);
    if (languageRead && settingsRead) SaveLang();
  });
  // Told last, once the rest of start-up is done, in the language just loaded.
  RunGuarded([&] { OpenGivenFile(); });
  if (!settingsRead) throw Exception(*iniFile->ReadFailure());
  if (!defaultPassword) {
    throw Exception(Utf8FromWide(BuiltInText(TBuiltInText::SavedPasswordAtStartUp, curLang, iniFile->FileName())));
  }
}
