#pragma once

#include <windows.h>

struct IAccPropServices;

// A window whose text screen readers read out each time it changes, without the user going
// there. It is a polite live region: a reader finishes what it is saying first.
class TLiveRegion {
 public:
  // Tells screen readers that the window's text has changed. The first time, marks the window as
  // a polite live region where the system offers that (Wine's annotation service does not take
  // the mark): the event is raised either way.
  void Changed(HWND window);

 private:
  bool marked_ = false;
  IAccPropServices* services_ = nullptr;  // holds the mark for the life of the program
};
