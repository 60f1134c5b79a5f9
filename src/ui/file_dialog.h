#pragma once

#include <windows.h>

#include <string>

#include "ui/window.h"

// The system's file dialog, modal on its owner window. It has the system's own title, no initial
// folder, a hidden read-only box and a sizable frame, and it leaves the current folder changed to
// the chosen one. It opens centred across the screen with its top edge at a third of the height
// left free, and pre-filled with the last path chosen in it and the filter selected at that choice;
// it remembers both for the run only.
class TFileDialog {
 public:
  TFileDialog(const TFileDialog&) = delete;
  TFileDialog& operator=(const TFileDialog&) = delete;

  // Filters as "description|pattern|description|pattern...".
  std::wstring Filter;
  // The extension, without a dot, that the system adds to a name typed without one (the selected
  // filter's own extension, when it names one, takes its place).
  std::wstring DefaultExt;

  // Shows the dialog; true when the user confirmed a choice. A choice whose full path is longer
  // than 259 characters (260 with the terminating zero) is reported like a cancel.
  bool Execute();
  // The full path of the last confirmed choice.
  const std::wstring& FileName() const { return fileName_; }

 protected:
  enum class TKind { Open, Save };
  TFileDialog(const TWindow& owner, TKind kind) : owner_(owner), kind_(kind) {}

 private:
  const TWindow& owner_;
  TKind kind_;
  std::wstring fileName_;
  DWORD filterIndex_ = 1;  // counted from 1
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
