#pragma once

// The main window's design: its client size and where each control stands in it, in pixels at 96
// dots per inch, where the window's font is 13 pixels high. The labels' sizes are those of their
// design texts in the window's font as Wine draws it (the system's dialog font, Tahoma), and
// the speed buttons reach 2 pixels below the client area.

#include "app/control_ids.h"

struct TDesignBounds {
  int id, left, top, width, height;
};

inline constexpr int kDesignClientWidth = 420;
inline constexpr int kDesignClientHeight = 160;
inline constexpr int kDesignTextHeight = 13;

inline constexpr TDesignBounds kDesign[] = {
    {idErr, 0, 5, 417, 17},         {idLabel1, 24, 24, 93, 13},  {idTxt, 24, 40, 289, 21},
    {idFindTxt, 320, 40, 75, 20},   {idLabel2, 24, 64, 62, 13},  {idGam, 24, 80, 289, 21},
    {idFindGam, 320, 80, 75, 20},   {idLabel3, 24, 104, 42, 13}, {idPass, 24, 120, 137, 21},
    {idUnicode, 176, 122, 137, 17}, {idApply, 320, 112, 73, 30}, {idRu, 0, 144, 22, 18},
    {idEs, 24, 144, 22, 18},
};
