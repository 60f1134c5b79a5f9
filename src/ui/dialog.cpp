/*
 * Routes a dialog's messages to its object, whose pointer stays in DWLP_USER from WM_INITDIALOG
 * until Unbind.
 */
#include "ui/dialog.h"

INT_PTR CALLBACK TDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* object = reinterpret_cast<TDialog*>(lParam);
    object->Attach(window);
    SetWindowLongPtrW(window, DWLP_USER, lParam);
  }
  // Null for messages that precede WM_INITDIALOG, such as WM_SETFONT: FALSE leaves them to the
  // dialog manager.
  auto* object = reinterpret_cast<TDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  return object ? object->Dispatch(message, wParam, lParam) : FALSE;
}

LRESULT TDialog::DefaultMessage(UINT, WPARAM, LPARAM) { return FALSE; }

void TDialog::SetMsgResult(LRESULT result) const { SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, result); }

void TDialog::Unbind() { SetWindowLongPtrW(Handle(), DWLP_USER, 0); }
