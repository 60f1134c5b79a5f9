#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/gdi_object.h"
#include "ui/window.h"

class TApplication;
class TControl;
struct TBounds;

// The text height for which design numbers are given: that of the form's font at 96 dots per inch.
inline constexpr int kDesignTextHeight = 13;

// A top-level window holding controls: a tool window of fixed size, with a narrow caption and a
// close box only. It dispatches its controls' clicks to their handlers, walks them with Tab like
// a dialog, and gives the focus back to the control that last held it when it is activated or
// restored again. The application's main form is also the program's taskbar entry.
//
// Its design numbers are for a text height of 13 pixels, that of its font at 96 dots per inch:
// where the font is taller, the client area and every control grow by the same ratio. Its font is
// made for the scale of its monitor; when that scale changes (the window is moved to a monitor of
// another, or the user sets another), the form makes its font anew and lays itself out again by
// the same rule, as it would be made at that scale.
class TForm : public TWindow {
 public:
  // The client size is the design size, before scaling.
  TForm(const wchar_t* className, std::wstring caption, int clientWidth, int clientHeight);

  // Creates the window and then its controls: the taskbar entry when it is the application's first
  // form, else a window owned by the main form. The application is told when it is destroyed.
  void Create(const TApplication& application);

  HFONT Font() const { return font_.Get(); }
  // A design length, or design bounds, scaled to the font.
  int Scaled(int design) const { return ScaledBy(design, textHeight_); }
  TBounds Scaled(const TBounds& design) const;

  // Runs once the controls exist and before the window is first shown.
  std::function<void()> OnCreate;
  // Runs when files are dropped on the window from a file manager, with their full paths and the
  // control under the point of the drop (none when it is on the form itself). A form with this
  // handler takes drops, from a file manager of lower integrity too; one that is disabled, under a
  // modal box, takes none.
  std::function<void(const std::vector<std::wstring>& names, TControl* target)> OnDropFiles;

  // Called by each control once its window exists. The control is the form's until its window is
  // destroyed.
  void AddControl(TControl& control);
  // The control made last, or none.
  const TControl* LastControl() const { return controls_.empty() ? nullptr : controls_.back().control; }

  // A message box titled with the application's title, modal on this form once it is shown.
  void ShowMessage(const std::wstring& text) const;

  // Makes the form the foreground window, where the keyboard goes, when the system lets it; else
  // its taskbar button flashes until the user comes to it.
  void BringToFront() const;
  // Gives the control the keyboard focus as Tab does, an edit box with its whole text selected:
  // now when the form is active, else when it is next activated.
  void SetActiveControl(TControl& control);

 protected:
  // Creates the form's controls, once its window exists.
  virtual void CreateControls() {}
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Remembers the control that holds the focus, to give it back when the form is active again.
  void KeepFocus();
  void RestoreFocus();
  TControl* FindControl(HWND window) const;
  int FocusedPushButtonId() const;
  void DropFiles(HDROP drop);
  static int ScaledBy(int design, int textHeight) { return MulDiv(design, textHeight, kDesignTextHeight); }
  // The window's size at that scale: the frame around the client area its font gives it there.
  SIZE FrameSizeAt(int dpi) const;
  // Makes the font for the new scale, lays the controls out again in it, and puts the window at the
  // rectangle with the client area as designed.
  void ChangeScale(int dpi, const RECT& placement);
  // Repaints the form and its controls in the system's colours, when they or the contrast changed.
  void ColoursChanged() const;

  const wchar_t* className_;
  std::wstring caption_;
  int clientWidth_;
  int clientHeight_;
  const TApplication* application_ = nullptr;
  TGdiObject<HFONT> font_;
  DWORD exStyle_ = 0;
  int dpi_ = 0;         // that the font is made for
  int textHeight_ = 0;  // of the font, in pixels
  HWND focusToRestore_ = nullptr;
  // Each control with its window, by which the form finds it, and drops it once the window is gone
  // without asking the control, which may have gone before.
  struct TChild {
    HWND window;
    TControl* control;
  };
  std::vector<TChild> controls_;
};
