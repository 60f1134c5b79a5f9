// Files given to the program from outside, without a dialog: dropped on the window from a file
// manager, or named on the command line (a file dropped on the exe or on a shortcut to it, "Open
// with", "Send to").
#include <windows.h>

#include "app/main_window.h"
#include "portable/argument_split.h"
#include "system/files.h"

// At the end of start-up, in the language loaded, before the window is first shown: it comes up
// with the box filled and the focus in it, which a screen reader reads out with the new value. A
// relative path is taken against the folder the program was started in, which nothing has changed
// yet, and is shown whole. The command line is split as the system's shell splits it, the program's
// own name first: a path with spaces that was not quoted arrives as several arguments.
void TfrmMain::OpenGivenFile() {
  const std::vector<std::wstring> line = SplitCommandLine(GetCommandLineW());
  if (line.size() < 2) return;
  const std::wstring path = FullPathName(line[1]);
  const std::optional<std::wstring> refusal =
      line.size() > 2 ? BuiltInText(TBuiltInText::SeveralFilesGiven, curLang) : GivenFileRefusal(path);
  if (refusal)
    ShowMessage(*refusal);
  else
    TakeGivenFile(path, edtTxt);
}

// Dropped on the output box, a file becomes the output path; anywhere else on the window, the
// source. Of several files, which one was meant is not ours to guess. The path is in its box before
// the window comes to the front with the focus there, so that a screen reader, which reads the box
// as the focus comes, reads the new value.
void TfrmMain::FormDropFiles(const std::vector<std::wstring>& names, TControl* target) {
  if (names.empty()) return;
  const std::optional<std::wstring> refusal =
      names.size() > 1 ? BuiltInText(TBuiltInText::SeveralFilesDropped, curLang) : GivenFileRefusal(names.front());
  if (!refusal) TakeGivenFile(names.front(), target == &edtGam ? edtGam : edtTxt);
  BringToFront();
  if (refusal) ShowMessage(*refusal);
}

std::optional<std::wstring> TfrmMain::GivenFileRefusal(const std::wstring& path) const {
  if (FileExists(path)) return std::nullopt;
  return BuiltInText(FolderExists(path) ? TBuiltInText::FolderGiven : TBuiltInText::NoFileGiven, curLang, path);
}

// The dialogs remember only what was chosen in them, as for typed text.
void TfrmMain::TakeGivenFile(const std::wstring& path, TEdit& box) {
  if (&box == &edtTxt)
    SetSource(path);
  else
    box.SetText(path);
  SetActiveControl(box);
}
