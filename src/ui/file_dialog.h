#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "ui/window.h"

struct IFileDialog;

// The system's file dialog, modal on its owner window: on Windows Vista and later the Common Item
// Dialog, with its navigation pane, search and address bar; the older dialog only where that one
// cannot be made (Windows XP). It has the system's own title, no initial folder and a hidden
// read-only box, and it leaves the current folder changed to the chosen file's, where that folder
// exists. It opens centred across the screen with its top edge at a third of the height left free,
// and pre-filled with the last path chosen in it and the filter selected at that choice; it
// remembers both for the run only.
class TFileDialog {
 public:
  TFileDialog(const TFileDialog&) = delete;
  TFileDialog& operator=(const TFileDialog&) = delete;

  // Filters as "description|pattern|description|pattern...".
  std::wstring Filter;
  // The extension, without a dot, that a name typed without one receives (the selected filter's
  // own extension, when it names one, takes its place).
  std::wstring DefaultExt;

  // Shows the dialog; true when the user confirmed a choice, whatever the length of its path.
  bool Execute();
  // The full path of the last confirmed choice.
  const std::wstring& FileName() const { return fileName_; }

 protected:
  enum class TKind { Open, Save };
  TFileDialog(const TWindow& owner, TKind kind) : owner_(owner), kind_(kind) {}

 private:
  // Each gives the chosen path, or nothing when the user cancelled.
  std::optional<std::wstring> ShowItemDialog(IFileDialog& dialog);
  std::optional<std::wstring> ShowOldDialog();
  std::wstring SelectedExtension() const;
  std::wstring WithDefaultExtension(const std::wstring& path) const;

  const TWindow& owner_;
  TKind kind_;
  std::wstring fileName_;
  UINT filterIndex_ = 1;  // counted from 1
};

// Accepts any name, even one in a folder that does not exist.
class TOpenDialog : public TFileDialog {
 public:
  explicit TOpenDialog(const TWindow& owner) : TFileDialog(owner, TKind::Open) {}
};

// Takes an existing file without asking whether to replace it.
class TSaveDialog : public TFileDialog {
 public:
  explicit TSaveDialog(const TWindow& owner) : TFileDialog(owner, TKind::Save) {}
};
