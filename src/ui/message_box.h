#pragma once

#include <string>

// A modal box titled with the application title, showing the text and one "OK" button, with no
// icon, centred on the screen. The text wraps at half the screen's width and an "&" marks the next
// letter as a mnemonic. Enter and Esc both close it.
void ShowMessage(const std::string& text);
