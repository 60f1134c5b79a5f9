#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/built_in_texts.h"
#include "app/lang_table.h"
#include "system/ini_file.h"
#include "ui/bit_btn.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/edit.h"
#include "ui/file_dialog.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/speed_button.h"

// The program's one window. It holds the whole state of the program for the whole run; its event
// handlers live beside the subsystem they belong to (conversion in src/convert, languages in
// src/lang).
class TfrmMain : public TForm {
 public:
  TfrmMain();

 protected:
  void CreateControls() override;

 private:
  // Controls, created from the design table in main_window.cpp.
  // A red that reads at 4.5:1 or more, as accessibility guidelines ask of text, on the button face
  // of Windows 10 and 11 and of Wine (#F0F0F0: 6.5:1) and of the classic theme (#D4D0C8: 4.8:1);
  // pure red reads at 3.5:1 on the first.
  TLabel lbErr{TLabel::TSizing::Fixed, TLabel::TAlignment::Center, RGB(176, 0, 0), TLabel::TLive::Polite};
  TLabel Label1;
  TEdit edtTxt;
  TLabel Label2;
  TEdit edtGam;
  TButton btnFindTxt;
  TButton btnFindGam;
  TLabel Label3;
  TEdit edtPass{TEdit::TEcho::Masked};
  TCheckBox chbUnicode;
  TBitBtn btnApply{L"APPLY"};  // glyph: the check mark of res/pictures.py
  TSpeedButton btnRu;
  TSpeedButton btnEs;
  TOpenDialog dlgOpen{*this};
  TSaveDialog dlgSave{*this};

  std::optional<TIniFile> iniFile;  // created at start-up
  // The executable's folder, ending with a backslash. In UTF-16: the code page may not spell it,
  // and the program's own files must be found all the same.
  std::wstring progDir;
  std::wstring curLang;  // the code of the language loaded last
  TLangTable langStr;
  // Passed when the password box is empty; nothing when config.ini holds a password that the code
  // page cannot spell, which is never replaced by another, or could not be read.
  std::optional<std::string> defaultPassword;

  void FormCreate();
  void FormDropFiles(const std::vector<std::wstring>& names, TControl* target);
  void btnFindTxtClick();
  void btnFindGamClick();
  void btnApplyClick();
  void btnRuClick();
  void btnEsClick();

  // Puts a chosen source in its box and proposes the output name from it.
  void SetSource(const std::wstring& path);
  // Takes the file that the command line names, if any, or says why it takes none.
  void OpenGivenFile();
  // Why a path given from outside the program cannot be taken (a folder, or no file), in the
  // language loaded; nothing when it names a file.
  std::optional<std::wstring> GivenFileRefusal(const std::wstring& path) const;
  // Puts the path in the box as a choice in the box's dialog would, and leads there.
  void TakeGivenFile(const std::wstring& path, TEdit& box);

  // Loads the language file of the code and remembers the code in the settings file.
  void LoadLang(const std::wstring& code);
  // Reads the language file and puts its texts on the window; false, with the user told, when the
  // file does not exist.
  bool ApplyLangFile(const std::wstring& code);
  void SaveLang();

  // What a press passes for a box: the name by which the converter reaches the file it names, or
  // the password; nothing, with the user told, when the code page cannot spell it.
  std::optional<std::string> ConverterFileName(TEdit& box, TBuiltInText unspellable);
  std::optional<std::string> ConverterPassword();
  // Tells the user why the press starts nothing, and leads to the box to mend.
  void Refuse(TEdit& box, const std::wstring& message);

  std::wstring ConverterPath() const { return progDir + L"plotc.exe"; }
  std::wstring SettingsFileName() const { return progDir + L"config.ini"; }
  void SetStatus(const std::wstring& text) { lbErr.SetText(text); }
  // A built-in message in the current language.
  std::wstring BuiltInMessage(TBuiltInText text) const { return BuiltInText(text, curLang); }
};
