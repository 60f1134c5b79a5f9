#include "ui/live_region.h"

#include <oleacc.h>

#include "system/library.h"

namespace {

// Active Accessibility's annotation service and its live-setting property, with the value of a
// polite region.
const CLSID kAccPropServices = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
const IID kIAccPropServices = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
const GUID kLiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
const LONG kPolite = 1;
// The event of Windows 8 and later that tells screen readers a live region changed; older systems
// pass on an event they do not know to whoever listens for it.
const DWORD kLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED

}  // namespace

// Made and ended here, where the annotation service's interface is known.
TLiveRegion::TLiveRegion() = default;
TLiveRegion::~TLiveRegion() = default;

// Without COM or without the service the window stays unmarked.
void TLiveRegion::Mark(HWND window) {
  const HMODULE com = ComLibrary();
  if (!com) return;
  const auto coInitializeEx = FindFunction<decltype(&CoInitializeEx)>(com, "CoInitializeEx");
  const auto coCreateInstance = FindFunction<decltype(&CoCreateInstance)>(com, "CoCreateInstance");
  const auto coUninitialize = FindFunction<decltype(&CoUninitialize)>(com, "CoUninitialize");
  if (!coInitializeEx || !coCreateInstance || !coUninitialize) return;
  // The file dialogs need the thread in a single-threaded apartment too; a thread that is in one
  // already stays, and leaves it as often as it entered.
  if (FAILED(coInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return;
  apartment_.Reset(coUninitialize);
  void* services = nullptr;
  if (FAILED(coCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices, &services))) return;
  services_.Reset(static_cast<IAccPropServices*>(services));
  VARIANT polite = {};
  polite.vt = VT_I4;
  polite.lVal = kPolite;
  services_.Get()->SetHwndProp(window, OBJID_CLIENT, CHILDID_SELF, kLiveSettingProperty, polite);
}

void TLiveRegion::Changed(HWND window) {
  if (!marked_) {
    marked_ = true;
    Mark(window);
  }
  NotifyWinEvent(kLiveRegionChanged, window, OBJID_CLIENT, CHILDID_SELF);
}
