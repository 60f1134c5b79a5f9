#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "ui/form.h"

// The application object: its title captions the taskbar entry and every message and error box;
// it owns the main form, runs the message loop, and is the one place where an exception raised by
// an event handler stops and is shown.
class TApplication {
 public:
  // Creates the hidden-in-plain-sight window that stands for the program on the taskbar, captioned
  // with the title set so far.
  void Initialize();
  void SetTitle(const std::string& title);
  const std::string& Title() const { return title_; }
  HWND Handle() const { return handle_; }

  // Creates the main form and runs its OnCreate handler before the form is first shown.
  template <class TFormClass>
  void CreateForm(TFormClass*& form) {
    auto created = std::make_unique<TFormClass>();
    form = created.get();
    mainForm_ = std::move(created);
    if (mainForm_->OnCreate) HandleEvent(mainForm_->OnCreate);
  }
  HWND MainFormHandle() const { return mainForm_ ? mainForm_->Handle() : nullptr; }

  // Shows the main form and delivers messages until it is closed.
  void Run();

  // Runs an event handler; an exception it raises ends the handler and is shown in the error box.
  void HandleEvent(const std::function<void()>& handler);
  void ShowException(const std::exception& error);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND handle_ = nullptr;
  std::string title_;
  std::unique_ptr<TForm> mainForm_;
};

extern TApplication Application;
