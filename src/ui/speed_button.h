#pragma once

#include "ui/control.h"

// A momentary button worked with the mouse only: it never takes the keyboard focus, so pressing it
// leaves the focus where the user was typing. Like a push button it reports a click to its form
// and answers BM_CLICK.
class TSpeedButton : public TControl {
 protected:
  TWindowClass WindowClass() const override;

 private:
  template <class T>
  friend LRESULT CALLBACK ObjectWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void SetPressed(bool pressed);
  bool CursorInside(LPARAM lParam) const;
  void Click();

  HFONT font_ = nullptr;
  bool pressed_ = false;
};
