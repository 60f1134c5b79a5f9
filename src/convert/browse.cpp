#include "app/main_window.h"
#include "convert/output_name.h"

void TfrmMain::btnFindTxtClick() {
  if (!dlgOpen.Execute()) return;
  edtTxt.SetText(dlgOpen.FileName());
  // The output name is proposed from the box's text as it now stands; a typed one is replaced.
  if (const auto output = ProposedOutputName(edtTxt.Text())) edtGam.SetText(*output);
}

void TfrmMain::btnFindGamClick() {
  if (dlgSave.Execute()) edtGam.SetText(dlgSave.FileName());
}
