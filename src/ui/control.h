#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

class TForm;

// Position and size of a control in the form's client area, in pixels.
struct TBounds {
  int left;
  int top;
  int width;
  int height;
};

// A control is a real child window of its form: its window text is its caption, so that screen
// readers and test programs read it as the user sees it. The object does not own the window; the
// form's window destroys its children.
class TControl {
 public:
  TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl() = default;

  // Creates the window at the design bounds, scaled to the form's font; the form's tab order
  // follows the order of creation.
  void Create(TForm& form, int id, TBounds bounds, const std::string& text);

  HWND Handle() const { return handle_; }
  std::string Text() const;
  virtual void SetText(const std::string& text);

  // Gives the keyboard focus to the control as Tab does: an edit box gets its whole text selected.
  void SetFocus() { FocusControl(handle_); }
  static void FocusControl(HWND control);

  // Runs when the control is clicked (buttons and check boxes).
  std::function<void()> OnClick;

  // A message that the form received about this control (WM_DRAWITEM, WM_NOTIFY): the control's
  // answer, or nothing to leave it to the form.
  virtual std::optional<LRESULT> Reflected(UINT /*message*/, LPARAM /*lParam*/) { return std::nullopt; }

 protected:
  struct TWindowClass {
    const char* name;
    DWORD style;
    DWORD exStyle;
  };
  virtual TWindowClass WindowClass() const = 0;
  // Called once the window exists and has the form's font.
  virtual void Created() {}

 private:
  HWND handle_ = nullptr;
};
