#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Files dropped on a window from a file manager: their full paths, in UTF-16 and however long,
// and the point of the drop in the window's client area.
struct TDroppedFiles {
  std::vector<std::wstring> names;
  POINT point;
};

// Reads the drop of a WM_DROPFILES message and gives its memory back to the system. The shell
// library that reads it is loaded from the system folder when the first drop comes: the program's
// start never needs it. Raises Exception when it cannot be loaded.
TDroppedFiles ReadDroppedFiles(HDROP drop);

// Lets a drop's messages through the window's message filter. A program run as administrator runs
// at a higher integrity level than the file manager, and Windows Vista and later pass it no
// message from there unless the filter lets it through: the drop would show the no-entry cursor.
// Windows 7 and later filter each window (ChangeWindowMessageFilterEx); Vista filters the whole
// process (ChangeWindowMessageFilter); Windows XP filters nothing. Loads no library.
void LetDropsThrough(HWND window);
