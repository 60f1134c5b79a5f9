#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/guard.h"

// The application object: its title captions every message and error box; it owns the forms,
// runs the message loop until the main form is closed, and shows in its error box whatever
// exception the guard catches while it exists.
class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Makes the common controls ready, before any form is made.
  void Initialize();
  void SetTitle(const std::wstring& title) { title_ = title; }
  const std::wstring& Title() const { return title_; }

  // Creates a form, kept until the application ends, and runs its OnCreate handler before the
  // form is first shown. The first form created is the main form, the program's one taskbar
  // entry, with the application's icon; the others are owned by it. An exception raised by
  // OnCreate is shown and ends the handler; the form is still shown.
  template <class TFormClass>
  TFormClass& CreateForm() {
    auto form = std::make_unique<TFormClass>();
    form->Create(*this);
    TFormClass& created = *form;
    forms_.push_back(std::move(form));
    if (created.OnCreate) RunGuarded(created.OnCreate);
    return created;
  }
  HWND MainFormHandle() const { return forms_.empty() ? nullptr : forms_.front()->Handle(); }
  // Called by each form whose window is destroyed: the main form's end ends the message loop.
  void FormDestroyed(const TForm& form) const;

  // Shows the main form, minimised when whoever started the program asked for that, and delivers
  // messages until it is closed.
  void Run();

 private:
  void ShowException(const std::string& text) const;

  std::wstring title_;
  std::vector<std::unique_ptr<TForm>> forms_;  // the main form first
};
