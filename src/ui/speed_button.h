#pragma once

#include "ui/control.h"

// A momentary button worked with the mouse only: a standard push button, so that screen readers
// know it as one, without a tab stop, which never takes the keyboard focus when clicked, so that
// pressing it leaves the focus where the user was typing, and which stands alone, so that the
// arrow keys never bring the focus to it. Like any push button it reports a click to its form and
// answers BM_CLICK.
class TSpeedButton : public TControl {
 protected:
  TWindowClass WindowClass() const override;
  void Created(const TForm&) override { Subclass(); }
  bool StandsAlone() const override { return true; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SetPressed(bool pressed);
  bool CursorInside(LPARAM lParam) const;
  void Click();
};
