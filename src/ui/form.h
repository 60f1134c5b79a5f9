#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class TControl;
struct TBounds;

// A top-level window holding controls: a tool window of fixed size, with a narrow caption and a
// close box only. It dispatches its controls' clicks to their handlers, walks them with Tab like
// a dialog, and gives the focus back to the control that last held it when it is activated again.
//
// Its design numbers are for a text height of 13 pixels, that of its font at 96 dots per inch:
// where the font is taller, the client area and every control grow by the same ratio.
class TForm {
 public:
  // The client size is the design size, before scaling.
  TForm(const char* className, const std::string& caption, int clientWidth, int clientHeight);
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;
  virtual ~TForm() = default;

  HWND Handle() const { return handle_; }
  HFONT Font() const { return font_; }
  // Design bounds scaled to the font.
  TBounds Scaled(const TBounds& design) const;

  // Runs once the controls exist and before the window is first shown.
  std::function<void()> OnCreate;

  // Called by each control once its window exists.
  void AddControl(TControl& control);

 private:
  template <class T>
  friend LRESULT CALLBACK ObjectWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  TControl* FindControl(HWND window) const;
  int FocusedPushButtonId() const;
  int Scaled(int design) const;

  HWND handle_ = nullptr;
  HFONT font_ = nullptr;
  int textHeight_ = 0;  // of the font, in pixels
  HWND focusToRestore_ = nullptr;
  std::vector<TControl*> controls_;
};
