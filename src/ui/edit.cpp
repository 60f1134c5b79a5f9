#include "ui/edit.h"

TControl::TWindowClass TEdit::WindowClass() const {
  const DWORD echo = echo_ == TEcho::Masked ? ES_PASSWORD : 0;
  return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | echo, WS_EX_CLIENTEDGE};
}
