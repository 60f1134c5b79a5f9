#pragma once

#include "ui/window.h"

// A dialog box that the system's dialog manager makes and runs, bound to this object at
// WM_INITDIALOG. HandleMessage's result is the dialog procedure's: TRUE for a message it handled
// (or, for the few messages that answer through it, such as WM_CTLCOLORSTATIC, their answer), and
// FALSE, the default, to leave the message to the dialog manager. A handled message that answers
// its sender with a value sets it with SetMsgResult.
class TDialog : public TWindowBase {
 protected:
  // The dialog procedure to give DialogBoxIndirectParam and its kin, with this object as the
  // creation parameter.
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  LRESULT DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The answer to the message being handled, which the dialog manager hands to its sender.
  void SetMsgResult(LRESULT result) const;

 private:
  void Unbind() override;
};
