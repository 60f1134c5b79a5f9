#pragma once

#include <windows.h>
#include <objbase.h>

#include "system/owned.h"

struct IAccPropServices;

// A window whose text screen readers read out each time it changes, without the user going
// there. It is a polite live region: a reader finishes what it is saying first.
class TLiveRegion {
 public:
  TLiveRegion();
  TLiveRegion(const TLiveRegion&) = delete;
  TLiveRegion& operator=(const TLiveRegion&) = delete;
  ~TLiveRegion();

  // Tells screen readers that the window's text has changed. The first time, marks the window as
  // a polite live region where the system offers that (Wine's annotation service does not take
  // the mark): the event is raised either way.
  void Changed(HWND window);

 private:
  void Mark(HWND window);
  static void Release(IUnknown* object) { object->Release(); }
  static void Leave(decltype(&CoUninitialize) coUninitialize) { coUninitialize(); }

  bool marked_ = false;
  // The thread's stay in the apartment that COM needs, held as the call that ends it; then the
  // annotation service, which holds the mark, released before the apartment is left.
  TOwned<decltype(&CoUninitialize), Leave> apartment_;
  TOwned<IAccPropServices*, Release> services_;
};
