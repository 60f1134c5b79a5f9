#pragma once

#include "ui/control.h"

// A one-line edit box. It keeps its text in UTF-16, so that a path or password typed, pasted or
// chosen with letters that the code page lacks is kept as it is, not as a near spelling; its
// ANSI Text() is what the code page makes of it.
class TEdit : public TControl {
 public:
  enum class TEcho { Plain, Masked };

  TEdit() = default;
  explicit TEdit(TEcho echo) : echo_(echo) {}

  std::wstring WideText() const;
  void SetWideText(const std::wstring& text);

 protected:
  TWindowClass WindowClass() const override;

 private:
  TEcho echo_ = TEcho::Plain;
};
