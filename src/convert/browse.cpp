#include "app/main_window.h"
#include "convert/output_name.h"

// The boxes receive the chosen path exactly, whatever letters it holds; what the converter is given
// for it is settled at the press.
void TfrmMain::btnFindTxtClick() {
  if (dlgOpen.Execute()) SetSource(dlgOpen.FileName());
}

void TfrmMain::SetSource(const std::wstring& path) {
  edtTxt.SetText(path);
  // The output name is proposed from the box's text as it now stands; a typed one is replaced.
  if (const auto output = ProposedOutputName(edtTxt.Text())) edtGam.SetText(*output);
}

void TfrmMain::btnFindGamClick() {
  if (dlgSave.Execute()) edtGam.SetText(dlgSave.FileName());
}
