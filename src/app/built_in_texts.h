#pragma once

#include <string>

// Messages that no language file carries, for names and passwords that the system's code page
// cannot spell. They speak the loaded language, Spanish for "es" and Russian, the window's design
// language, for any other code.
enum class TBuiltInText {
  SourceNameUnspellable,     // the source box names a file that the converter cannot be given
  OutputNameUnspellable,     // the same for the output box
  TypedPasswordUnspellable,  // the password box holds letters the code page lacks
  SavedPasswordUnspellable,  // the box is empty, and config.ini's password cannot be passed
  SavedPasswordUnread,       // the box is empty, and config.ini could not be read at start-up
  SavedPasswordAtStartUp,    // the same, told at start-up; %s stands for the file's path
};

std::wstring BuiltInText(TBuiltInText text, const std::wstring& langCode);
