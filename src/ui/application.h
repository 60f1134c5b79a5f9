#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "ui/form.h"
#include "ui/guard.h"
#include "ui/taskbar_window.h"

// The application object: its title captions the taskbar entry and every message and error box;
// it owns the main form, runs the message loop, and shows in its error box whatever exception the
// guard catches while it exists.
class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Creates the taskbar entry, captioned with the title set so far.
  void Initialize();
  // Keeps the title, and renames the taskbar entry once it exists.
  void SetTitle(const std::string& title);
  const std::string& Title() const { return title_; }
  HWND Handle() const { return taskbar_.Handle(); }

  // Creates the main form and runs its OnCreate handler before the form is first shown. An
  // exception raised by OnCreate is shown and ends the handler; the form is still shown.
  template <class TFormClass>
  TFormClass& CreateForm() {
    auto form = std::make_unique<TFormClass>();
    TFormClass& created = *form;
    mainForm_ = std::move(form);
    created.Create(*this);
    if (created.OnCreate) RunGuarded(created.OnCreate);
    return created;
  }
  HWND MainFormHandle() const { return mainForm_ ? mainForm_->Handle() : nullptr; }

  // Shows the main form and delivers messages until it is closed.
  void Run();

 private:
  void ShowException(const std::string& text) const;

  TTaskbarWindow taskbar_{*this};
  std::string title_;
  std::unique_ptr<TForm> mainForm_;
};
