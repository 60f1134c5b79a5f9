#pragma once

#include <windows.h>

#include <string>

// A modal box on the owner window, with the title, showing the text and one "OK" button, with no
// icon, centred on the screen. The text wraps at half the screen's width and an "&" marks the next
// letter as a mnemonic. Enter and Esc both close it.
void ShowMessage(HWND owner, const std::wstring& title, const std::wstring& text);

// The owner of a box shown now on behalf of the window: the window, once it is shown; before that
// none, so that the box is a top-level window of its own with its own taskbar entry, which a user
// who clicks another window can find again, rather than one owned by a window that has none yet.
HWND BoxOwner(HWND window);
