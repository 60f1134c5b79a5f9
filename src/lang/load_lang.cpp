#include "app/main_window.h"
#include "app/settings.h"
#include "lang/lang_file.h"
#include "portable/exception.h"
#include "system/ansi.h"
#include "system/files.h"
#include "system/text_file.h"

namespace {

// Reads the whole file before anything is replaced, so that a failure midway leaves the current
// language whole.
TLangTable ReadLangFile(const std::wstring& fileName) {
  TTextFile file(fileName);
  TLangTable table =
      ReadLangTable([&file](char* buffer, std::size_t size) { return file.Read(buffer, size); }, file.Size(), WideFromAnsi);
  file.Close();
  return table;
}

}  // namespace

void TfrmMain::LoadLang(const std::wstring& code) {
  if (ApplyLangFile(code)) SaveLang();
}

void TfrmMain::btnRuClick() { LoadLang(L"ru"); }

void TfrmMain::btnEsClick() { LoadLang(L"es"); }

bool TfrmMain::ApplyLangFile(const std::wstring& code) {
  const std::optional<TLangEntry> statusEntry = langStr.Find(lbErr.Text());
  const std::wstring fileName = progDir + code + L".lng";
  if (!IsPlainLangCode(code) || !FileExists(fileName)) {
    ShowMessage(LangFileNotFoundMessage(code));
    return false;
  }
  langStr = ReadLangFile(fileName);
  curLang = code;
  const std::pair<TControl&, TLangEntry> captions[] = {
      {Label1, leSourceCaption},      {Label2, leOutputCaption},      {Label3, lePasswordCaption},
      {btnFindTxt, leFindTxtCaption}, {btnFindGam, leFindGamCaption}, {btnApply, leApplyCaption},
  };
  for (const auto& [control, entry] : captions) control.SetText(langStr[entry]);
  // The status line shows a text of the old language: show the same entry in the new one.
  if (statusEntry) SetStatus(langStr[*statusEntry]);
  return true;
}

void TfrmMain::SaveLang() {
  // Start-up makes the settings object as soon as it knows the program's folder; without one, a
  // config.ini named without a folder would be some other file, in the current folder.
  if (!iniFile) throw Exception("Unable to write to config.ini: the program's own folder is not known");
  iniFile->WriteString(kSettingsSection, kLanguageKey, curLang);
}
