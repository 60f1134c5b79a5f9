#pragma once

#include <string>

#include "ui/window.h"

class TApplication;

// The main form is a tool window, which the taskbar leaves out. This zero-sized window, owner of
// every form, is the program's one taskbar and task-switcher entry, with the application's title
// and icon: minimising it hides the windows it owns and restoring it shows them again.
class TTaskbarWindow : public TWindow {
 public:
  explicit TTaskbarWindow(const TApplication& application) : application_(application) {}

  void Create(const std::string& title);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  const TApplication& application_;
};
