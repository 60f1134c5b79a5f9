#pragma once

// Ids of the main window's controls: how automation and the UI tests find them. None is 1 or 2,
// the ids that Enter and Esc send when no push button holds the focus.
enum TControlId : int {
  idErr = 100,
  idLabel1,
  idTxt,
  idLabel2,
  idGam,
  idFindTxt,
  idFindGam,
  idLabel3,
  idPass,
  idUnicode,
  idApply,
  idRu,
  idEs,
};
