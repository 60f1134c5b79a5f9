#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "ui/window.h"

class TForm;

// Position and size of a control in the form's client area, in pixels.
struct TBounds {
  int left;
  int top;
  int width;
  int height;
};

// A control is a real child window of its form, of the standard window class for what it is: its
// window text is its caption, so that screen readers and test programs read it as the user sees
// it. The window belongs to its parent, which destroys it; its messages reach the object only when
// the control subclasses it.
class TControl : public TWindowBase {
 public:
  ~TControl() override;

  // Creates the window at the design bounds, scaled to the form's font; the form's tab order
  // follows the order of creation, and so do its groups for the arrow keys: the form's controls are
  // one group from the first, as a dialog's are, but for each that stands alone, which has a group
  // of its own. Raises Exception when the window cannot be made.
  void Create(TForm& form, int id, TBounds bounds, const std::wstring& text);
  // Takes the form's new font, and is placed again by its design bounds scaled to it, as Create
  // places it: called by the form when its scale changes.
  void ScaleChanged(const TForm& form);

  // The control's text, in UTF-16 as the window holds it.
  std::wstring Text() const;
  void SetText(const std::wstring& text);

  // Gives the keyboard focus to the control as Tab does: an edit box gets its whole text selected.
  void SetFocus() { FocusControl(Handle()); }
  static void FocusControl(HWND control);
  // Selects an edit box's whole text, as Tab does; other controls have no text to select.
  void SelectAll() const { SelectAll(Handle()); }
  static void SelectAll(HWND control);

  // Runs when the control is clicked (buttons and check boxes).
  std::function<void()> OnClick;

  // A message that the form received about this control (WM_CTLCOLORSTATIC, WM_NOTIFY): the
  // control's answer, or nothing to leave it to the form.
  virtual std::optional<LRESULT> Reflected(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return std::nullopt;
  }

 protected:
  struct TWindowClass {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
  };
  virtual TWindowClass WindowClass() const = 0;
  // The size the window is made at, and given at a new scale: the design's, scaled, unless the
  // control takes the size of its text in the form's font.
  virtual SIZE InitialSize(SIZE scaled, HFONT /*font*/, const std::wstring& /*text*/) const { return scaled; }
  // Called once the window exists and has the form's font.
  virtual void Created(const TForm& /*form*/) {}
  // Called once the window has the form's new font and its place at the new scale.
  virtual void Rescaled(const TForm& /*form*/) {}
  // Whether the control stands alone, out of the group of controls that the arrow keys move the
  // focus through: a control that never takes the keyboard focus.
  virtual bool StandsAlone() const { return false; }
  // Called when SetText has changed the text.
  virtual void TextChanged() {}

  // Binds the control's window to this object, through the system's chain of subclasses, which
  // others may join before or after it: its messages reach HandleMessage first, and what that
  // leaves goes on down the chain to the control's own procedure.
  void Subclass();
  LRESULT DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool StartsGroup(const TControl* previous) const;
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR object);
  void Unbind() override;

  // Where the control stands at the form's scale, with the text it shows: its design bounds
  // scaled, with the size it is given (InitialSize).
  TBounds Placed(const TForm& form, const std::wstring& text) const;

  bool subclassed_ = false;
  TBounds design_ = {};
};
