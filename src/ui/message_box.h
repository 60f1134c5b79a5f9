#pragma once

#include <windows.h>

#include <string>

// A modal box on the owner window, with the title, showing the text and one "OK" button, with no
// icon, centred on the screen. The text wraps at half the screen's width and an "&" marks the next
// letter as a mnemonic. Enter and Esc both close it.
void ShowMessage(HWND owner, const std::string& title, const std::string& text);
