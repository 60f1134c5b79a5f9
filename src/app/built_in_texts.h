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
  SeveralFilesDropped,       // a drop on the window brought more than one file or folder
  SeveralFilesGiven,         // the program was started with more than one argument
  FolderGiven,               // a folder was dropped or given on the command line; %s is its path
  NoFileGiven,               // the command line names no file or folder; %s is the path
};

std::wstring BuiltInText(TBuiltInText text, const std::wstring& langCode);
// The same, with %s replaced by the text given.
std::wstring BuiltInText(TBuiltInText text, const std::wstring& langCode, const std::wstring& argument);
