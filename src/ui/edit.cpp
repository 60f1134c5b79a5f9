#include "ui/edit.h"

TControl::TWindowClass TEdit::WindowClass() const {
  const DWORD echo = echo_ == TEcho::Masked ? ES_PASSWORD : 0;
  return {"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | echo, WS_EX_CLIENTEDGE, true};
}

std::wstring TEdit::WideText() const {
  std::wstring text(GetWindowTextLengthW(Handle()), L'\0');
  text.resize(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

void TEdit::SetWideText(const std::wstring& text) { SetWindowTextW(Handle(), text.c_str()); }
