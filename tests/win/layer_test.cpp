// The window layer itself, on small windows made with it in this process: whatever a window
// procedure, a notification or a click raises is shown in one error box and the window goes on
// answering; a class or a window that cannot be made raises the system's reason; what the layer
// makes it frees; its subclasses share a control's chain with others'; a dialog answers a message
// through its result; only the main form's end ends the message loop; a form that takes drops lets
// them through the message filter, and a drop while another program is in front leaves the window
// as Windows' foreground rules want it.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <winternl.h>

#include "driver.h"
#include "import_patch.h"
#include "portable/exception.h"
#include "system/system_error.h"
#include "ui/application.h"
#include "ui/bit_btn.h"
#include "ui/button.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/message_box.h"
#include "ui/speed_button.h"

namespace {

const wchar_t kTitle[] = L"Layer test";

// What the code under test throws: the program's own kind of exception, or something else.
enum class TFault { None, StdException, Other };

void Raise(TFault fault, const char* what) {
  if (fault == TFault::StdException) throw std::runtime_error(what);
  if (fault == TFault::Other) throw 42;
}

// An exception's text is UTF-8, and the error box shows its letters, whatever the code page.
std::wstring ShownText(TFault fault, const std::string& what) {
  return fault == TFault::StdException ? WideFromUtf8Text(what) + L"." : L"Unknown error.";
}

// A child window that paints itself; painting fails when asked to.
class TPaintedWindow : public TWindow {
 public:
  void Create(HWND parent) {
    CreateHandle({L"TPaintedWindow", L"painted", WS_CHILD | WS_VISIBLE, 0, 0, 0, 40, 20, parent, 50});
  }
  TFault fault = TFault::None;
  std::atomic<int> paints = 0;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_PAINT) return DefaultMessage(message, wParam, lParam);
    PAINTSTRUCT paint;
    BeginPaint(Handle(), &paint);
    EndPaint(Handle(), &paint);
    ++paints;
    Raise(fault, "paint failed");
    return 0;
  }
};

// A control whose notifications fail when asked to.
class TNotifyingControl : public TControl {
 public:
  TFault fault = TFault::None;
  std::optional<LRESULT> Reflected(UINT message, WPARAM, LPARAM) override {
    if (message != WM_NOTIFY) return std::nullopt;
    Raise(fault, "notification failed");
    return 7;
  }

 protected:
  TWindowClass WindowClass() const override { return {L"STATIC", 0, 0}; }
};

// A control of a class that nobody registered.
class TUnknownControl : public TControl {
 protected:
  TWindowClass WindowClass() const override { return {L"TNoSuchClass", 0, 0}; }
};

class TTestForm : public TForm {
 public:
  TTestForm() : TForm(L"TLayerTestForm", L"layer", 200, 100) {}
  TButton button;
  TNotifyingControl notifying;
  TPaintedWindow painted;

 protected:
  void CreateControls() override {
    button.Create(*this, 60, {0, 40, 75, 23}, L"button");
    notifying.Create(*this, 61, {100, 40, 50, 20}, L"notifying");
    painted.Create(Handle());
  }
};

// A form with one control of each kind the layer makes, the glyph button's image list among them.
class TFullForm : public TForm {
 public:
  TFullForm() : TForm(L"TLayerFullForm", L"full", 200, 100) {}

 protected:
  void CreateControls() override {
    label.Create(*this, 80, {0, 0, 100, 13}, L"&label");
    edit.Create(*this, 81, {0, 16, 100, 21}, L"edit");
    glyphButton.Create(*this, 82, {0, 40, 73, 30}, L"glyph");
  }

 private:
  TLabel label;
  TEdit edit;
  TBitBtn glyphButton{L"APPLY"};
};

// Push buttons on either side of a speed button, which the arrow keys must never bring the focus to.
class TGroupedForm : public TForm {
 public:
  TGroupedForm() : TForm(L"TLayerGroupedForm", L"grouped", 200, 100) {}
  TButton first, second, third, fourth;
  TSpeedButton speed;

 protected:
  void CreateControls() override {
    first.Create(*this, 91, {0, 0, 40, 20}, L"first");
    second.Create(*this, 92, {0, 25, 40, 20}, L"second");
    speed.Create(*this, 93, {0, 50, 20, 20}, L"speed");
    third.Create(*this, 94, {50, 0, 40, 20}, L"third");
    fourth.Create(*this, 95, {50, 25, 40, 20}, L"fourth");
  }
};

// Two push buttons, the first of them the first tab stop.
class TFocusForm : public TForm {
 public:
  TFocusForm() : TForm(L"TLayerFocusForm", L"focus", 200, 100) {}
  TButton first, second;

 protected:
  void CreateControls() override {
    first.Create(*this, 96, {0, 0, 40, 20}, L"first");
    second.Create(*this, 97, {0, 25, 40, 20}, L"second");
  }
};

// A message that the tests send to see who hears it.
const UINT kProbe = WM_APP + 1;

// A control that the layer subclasses, counting the probes it is given.
class TWatchedControl : public TControl {
 public:
  int probes = 0;

 protected:
  TWindowClass WindowClass() const override { return {L"STATIC", 0, 0}; }
  void Created(const TForm&) override { Subclass(); }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kProbe) ++probes;
    return DefaultMessage(message, wParam, lParam);
  }
};

// Someone else's subclass of the same control, through the system's chain, counting the probes.
LRESULT CALLBACK OthersSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR probes) {
  if (message == kProbe) ++*reinterpret_cast<int*>(probes);
  return DefSubclassProc(window, message, wParam, lParam);
}

// A modeless dialog that answers the probe with a value of its own.
class TAnsweringDialog : public TDialog {
 public:
  static const LRESULT kAnswer = 4242;

  void Create(HWND owner) {
    struct alignas(DWORD) {
      DLGTEMPLATE dialog;
      WORD menu, windowClass, title;
    } layout = {};
    layout.dialog.style = WS_POPUP | WS_CAPTION;
    CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &layout.dialog, owner, DialogProc,
                               reinterpret_cast<LPARAM>(this));
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != kProbe) return DefaultMessage(message, wParam, lParam);
    SetMsgResult(kAnswer);
    return TRUE;
  }
};

// The process's GDI objects. Windows counts them; Wine 8 does not (GetGuiResources is a stub there)
// but, like Windows, keeps its table of them in the process, where the PEB points
// (GdiSharedHandleTable, at 0xF8 in a 64-bit PEB): an entry in use has a type.
DWORD GdiObjectCount() {
  const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (counted || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return counted;
  static_assert(sizeof(void*) == 8, "the table's place in the PEB is that of a 64-bit process");
  struct TWineGdiEntry {
    UINT64 object;
    ULONG owner;
    USHORT unique;
    UCHAR type;
    UCHAR flags;
    UINT64 userPointer;
  };
  PROCESS_BASIC_INFORMATION process = {};
  NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process, sizeof process, nullptr);
  const auto* peb = reinterpret_cast<const BYTE*>(process.PebBaseAddress);
  const auto* table = *reinterpret_cast<const TWineGdiEntry* const*>(peb + 0xF8);
  const auto inUse = [](const TWineGdiEntry& entry) { return entry.type != 0; };
  return static_cast<DWORD>(std::count_if(table, table + 0x10000, inUse));
}

BOOL CALLBACK CountWindow(HWND, LPARAM counter) {
  ++*reinterpret_cast<DWORD*>(counter);
  return TRUE;
}

// The process's USER objects; under Wine, which does not count them, the thread's windows.
DWORD UserObjectCount() {
  const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  if (counted || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return counted;
  DWORD windows = 0;
  const auto countWithChildren = [](HWND window, LPARAM counter) -> BOOL {
    EnumChildWindows(window, CountWindow, counter);
    return CountWindow(window, counter);
  };
  EnumThreadWindows(GetCurrentThreadId(), countWithChildren, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// A window that asks for a top-level window with the child style, which the system refuses.
class TOrphanWindow : public TWindow {
 public:
  void Create() { CreateHandle({L"TOrphanWindow", L"", WS_CHILD, 0, 0, 0, 10, 10, nullptr, 0}); }
};

// A window of a class whose name is longer than the system takes.
class TLongClassWindow : public TWindow {
 public:
  void Create() { CreateHandle({name.c_str(), L"", WS_POPUP, 0, 0, 0, 10, 10, nullptr, 0}); }
  // One character past the longest name a class may have. (Under Wine a name much longer than that
  // overruns a buffer of the system's own.)
  const std::wstring name = L"T" + std::wstring(255, L'x');
};

// Closes the boxes that the test's thread opens, as a user would, and keeps what they showed.
class TBoxCloser {
 public:
  struct TBox {
    std::wstring title;
    std::wstring text;
    bool icon;
  };

  explicit TBoxCloser(DWORD threadId) : threadId_(threadId), thread_([this] { Watch(); }) {}
  ~TBoxCloser() {
    stop_ = true;
    thread_.join();
  }

  std::vector<TBox> Take() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(boxes_, {});
  }
  // Runs on the closer's thread while a box is open, before it closes it.
  std::function<void()> whileOpen;

 private:
  HWND FindBox() const {
    HWND found = nullptr;
    EnumThreadWindows(
        threadId_,
        [](HWND window, LPARAM lParam) -> BOOL {
          char name[16] = "";
          GetClassNameA(window, name, sizeof name);
          if (lstrcmpA(name, "#32770") || !IsWindowVisible(window)) return TRUE;
          *reinterpret_cast<HWND*>(lParam) = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
  }

  void Watch() {
    while (!stop_) {
      if (const HWND box = FindBox()) {
        {
          const std::lock_guard<std::mutex> lock(mutex_);
          boxes_.push_back({WideWindowText(box), TRunningApp::ShownBoxText(box), TRunningApp::BoxHasIcon(box)});
        }
        if (whileOpen) whileOpen();
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        WaitUntil([&] { return !IsWindow(box); });
      }
      Sleep(10);
    }
  }

  DWORD threadId_;
  std::atomic<bool> stop_ = false;
  std::mutex mutex_;
  std::vector<TBox> boxes_;
  std::thread thread_;
};

class Layer : public testing::Test {
 protected:
  Layer() {
    application.Initialize();
    application.SetTitle(kTitle);
    form = &application.CreateForm<TTestForm>();
    ShowWindow(application.MainFormHandle(), SW_SHOW);
    UpdateWindow(application.MainFormHandle());
  }
  ~Layer() override {
    DestroyWindow(application.MainFormHandle());
    // The form asks the message loop to end when it goes; the next test's boxes need a loop.
    MSG quit;
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }

  // Each way into the program's code, made to fail as the fault says.
  struct TWay {
    const char* name;
    const char* what;
    std::function<void(TTestForm&, TFault)> run;
  };
  static std::vector<TWay> Ways() {
    return {
        {"paint", "paint failed",
         [](TTestForm& form, TFault fault) {
           form.painted.fault = fault;
           InvalidateRect(form.painted.Handle(), nullptr, TRUE);
           UpdateWindow(form.painted.Handle());
         }},
        {"notification", "notification failed",
         [](TTestForm& form, TFault fault) {
           form.notifying.fault = fault;
           NMHDR header = {form.notifying.Handle(), 61, NM_CLICK};
           SendMessageA(form.Handle(), WM_NOTIFY, 61, reinterpret_cast<LPARAM>(&header));
         }},
        {"click", "click failed on «日本語.txt»",
         [](TTestForm& form, TFault fault) {
           form.button.OnClick = [fault] { Raise(fault, "click failed on «日本語.txt»"); };
           SendMessageA(form.Handle(), WM_COMMAND, MAKEWPARAM(60, BN_CLICKED),
                        reinterpret_cast<LPARAM>(form.button.Handle()));
         }},
    };
  }

  TApplication application;
  TTestForm* form = nullptr;
  TBoxCloser closer{GetCurrentThreadId()};
};

TEST_F(Layer, AFaultInAnyWindowProcedureShowsOneErrorBoxAndTheWindowGoesOn) {
  for (const TWay& way : Ways())
    for (const TFault fault : {TFault::StdException, TFault::Other}) {
      SCOPED_TRACE(std::string(way.name) + (fault == TFault::Other ? ", not a std::exception" : ""));
      way.run(*form, fault);
      const std::vector<TBoxCloser::TBox> boxes = closer.Take();
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, ShownText(fault, way.what));
      EXPECT_EQ(boxes[0].title, kTitle);
      EXPECT_TRUE(boxes[0].icon);
      // The window still answers, and the same way in works again without a fault.
      EXPECT_EQ(WindowText(form->Handle()), "layer");
      way.run(*form, TFault::None);
      EXPECT_TRUE(closer.Take().empty());
    }
  EXPECT_GE(form->painted.paints, 3);
}

// A painting that fails each time it is asked again while the error box is open must not open a
// box over the box.
TEST_F(Layer, AFaultWhileTheErrorBoxIsOpenOpensNoSecondBox) {
  form->painted.fault = TFault::StdException;
  const HWND painted = form->painted.Handle();
  const int paintsBefore = form->painted.paints;
  // The box's own message loop paints the window again, and the paint fails again.
  closer.whileOpen = [&] {
    InvalidateRect(painted, nullptr, TRUE);
    EXPECT_TRUE(WaitUntil([&] { return form->painted.paints >= paintsBefore + 2; }));
  };
  InvalidateRect(painted, nullptr, TRUE);
  UpdateWindow(painted);
  EXPECT_EQ(closer.Take().size(), 1u);
}

TEST_F(Layer, AWindowThatCannotBeMadeRaisesTheSystemsReason) {
  const struct {
    const char* name;
    std::function<void()> create;
    std::string what;
    std::vector<DWORD> reasons;  // the system's error numbers for it: Windows and Wine differ
  } cases[] = {
      {"unknown class", [&] { TUnknownControl().Create(*form, 70, {0, 0, 10, 10}, L""); },
       "Cannot create the window TNoSuchClass", {ERROR_CANNOT_FIND_WND_CLASS, ERROR_CLASS_DOES_NOT_EXIST}},
      {"child without parent", [] { TOrphanWindow().Create(); }, "Cannot create the window TOrphanWindow",
       {ERROR_TLW_WITH_WSCHILD}},
      {"class name too long", [] { TLongClassWindow().Create(); },
       "Cannot register the window class T" + std::string(255, 'x'), {ERROR_INVALID_PARAMETER, ERROR_INSUFFICIENT_BUFFER}},
  };
  for (const auto& c : cases) {
    try {
      c.create();
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const Exception& error) {
      std::vector<std::string> expected;
      for (const DWORD reason : c.reasons) expected.push_back(c.what + ": " + SysErrorMessage(reason));
      EXPECT_NE(std::find(expected.begin(), expected.end(), error.what()), expected.end())
          << c.name << ": " << error.what();
    }
  }
}

// Each form made here is shown with a message box on it, then goes; the process keeps nothing of it.
TEST_F(Layer, WhatTheLayerMakesItFrees) {
  const auto makeAndDrop = [&] {
    TFullForm form;
    form.Create(application);
    ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
    ShowMessage(form.Handle(), kTitle, L"box");
  };
  // The first rounds make what stays for the process's life: libraries, classes, shared icons, and
  // the few regions that Wine keeps for repainting the windows that the boxes covered.
  const int kWarmUpRounds = 3;
  for (int round = 0; round < kWarmUpRounds; ++round) makeAndDrop();
  ASSERT_EQ(closer.Take().size(), static_cast<std::size_t>(kWarmUpRounds));
  const DWORD gdiBefore = GdiObjectCount();
  const DWORD userBefore = UserObjectCount();
  ASSERT_GT(gdiBefore, 0u);
  const int kRounds = 200;
  for (int round = 0; round < kRounds; ++round) makeAndDrop();
  EXPECT_EQ(closer.Take().size(), static_cast<std::size_t>(kRounds));
  // Now and then Wine grows its cache of device contexts, with their regions and bitmaps, by a few
  // objects that it keeps for the process's life (seen: 6, in about one run of five, at any round).
  // What the layer fails to free grows with the rounds: one object a round would be 200.
  const DWORD kWineCacheGrowth = 16;
  EXPECT_LE(GdiObjectCount(), gdiBefore + kWineCacheGrowth);
  EXPECT_EQ(UserObjectCount(), userBefore);
}

// The layer's subclass and someone else's share the control's chain: either may leave first, and
// the other, and the control's own procedure, still get the control's messages.
TEST_F(Layer, ASubclassedControlKeepsOthersInItsChain) {
  for (const bool oursLeavesFirst : {true, false}) {
    SCOPED_TRACE(oursLeavesFirst ? "ours leaves first" : "theirs leaves first");
    auto ours = std::make_unique<TWatchedControl>();
    ours->Create(*form, 90, {0, 0, 50, 13}, L"watched");
    const HWND control = ours->Handle();
    int theirs = 0;
    ASSERT_TRUE(SetWindowSubclass(control, OthersSubclass, 7, reinterpret_cast<DWORD_PTR>(&theirs)));
    SendMessageA(control, kProbe, 0, 0);
    EXPECT_EQ(ours->probes, 1);
    EXPECT_EQ(theirs, 1);
    if (oursLeavesFirst) {
      ours.reset();
      SendMessageA(control, kProbe, 0, 0);
      EXPECT_EQ(theirs, 2);
      RemoveWindowSubclass(control, OthersSubclass, 7);
    } else {
      RemoveWindowSubclass(control, OthersSubclass, 7);
      SendMessageA(control, kProbe, 0, 0);
      EXPECT_EQ(ours->probes, 2);
      EXPECT_EQ(theirs, 1);
    }
    EXPECT_EQ(WindowText(control), "watched");
    DestroyWindow(control);
  }
}

// The controls before a speed button are one group, and those after it another: the arrow keys go
// round each, as the dialog manager moves them, and never to the speed button.
TEST_F(Layer, TheArrowKeysGoRoundTheControlsOnEitherSideOfASpeedButton) {
  TGroupedForm grouped;
  grouped.Create(application);
  ShowWindow(grouped.Handle(), SW_SHOW);
  const struct {
    TControl& from;
    WORD key;
    TControl& to;
  } cases[] = {
      {grouped.first, VK_DOWN, grouped.second}, {grouped.second, VK_DOWN, grouped.first},
      {grouped.second, VK_RIGHT, grouped.first}, {grouped.first, VK_UP, grouped.second},
      {grouped.third, VK_DOWN, grouped.fourth}, {grouped.fourth, VK_DOWN, grouped.third},
      {grouped.third, VK_LEFT, grouped.fourth},  {grouped.third, VK_UP, grouped.fourth},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WindowText(c.from.Handle()) + ", key " + std::to_string(c.key));
    c.from.SetFocus();
    MSG key = {c.from.Handle(), WM_KEYDOWN, c.key, 1, 0, {}};
    EXPECT_TRUE(IsDialogMessageA(grouped.Handle(), &key));
    EXPECT_EQ(GetFocus(), c.to.Handle());
  }
}

// A control whose window goes while its form lives on is no longer the form's: a click that names
// its window reaches it no more.
TEST_F(Layer, AControlWhoseWindowIsDestroyedLeavesItsForm) {
  int clicks = 0;
  TButton button;
  button.OnClick = [&] { ++clicks; };
  button.Create(*form, 62, {0, 70, 75, 23}, L"going");
  const HWND window = button.Handle();
  const auto click = [&] {
    SendMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(62, BN_CLICKED), reinterpret_cast<LPARAM>(window));
  };
  click();
  EXPECT_EQ(clicks, 1);
  DestroyWindow(window);
  click();
  EXPECT_EQ(clicks, 1);
}

// The form gives the focus back, when it is activated again, to the control that last held it,
// unless that control is gone or cannot take the focus: then to the first tab stop.
TEST_F(Layer, FocusGivenBackOnActivationSkipsAControlThatIsGoneDisabledOrHidden) {
  const struct {
    const char* name;
    std::function<void(HWND)> change;
    bool keepsFocus;
  } cases[] = {
      {"left as it is", [](HWND) {}, true},
      {"destroyed", [](HWND control) { DestroyWindow(control); }, false},
      {"disabled", [](HWND control) { EnableWindow(control, FALSE); }, false},
      {"hidden", [](HWND control) { ShowWindow(control, SW_HIDE); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TFocusForm focusForm;
    focusForm.Create(application);
    ShowWindow(focusForm.Handle(), SW_SHOW);
    ASSERT_TRUE(SetActiveWindow(focusForm.Handle()));
    focusForm.second.SetFocus();
    ASSERT_EQ(GetFocus(), focusForm.second.Handle());
    SetActiveWindow(form->Handle());
    ASSERT_NE(GetFocus(), focusForm.second.Handle());
    c.change(focusForm.second.Handle());
    SetActiveWindow(focusForm.Handle());
    EXPECT_EQ(GetFocus(), c.keepsFocus ? focusForm.second.Handle() : focusForm.first.Handle());
  }
}

TEST_F(Layer, ADialogAnswersThroughItsResult) {
  TAnsweringDialog dialog;
  dialog.Create(form->Handle());
  ASSERT_NE(dialog.Handle(), nullptr);
  EXPECT_EQ(SendMessageA(dialog.Handle(), kProbe, 0, 0), TAnsweringDialog::kAnswer);
  DestroyWindow(dialog.Handle());
}

TEST_F(Layer, OnlyTheMainFormsEndEndsTheMessageLoop) {
  const auto quitPosted = [] {
    MSG quit;
    return PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
  };
  TTestForm& second = application.CreateForm<TTestForm>();
  EXPECT_EQ(application.MainFormHandle(), form->Handle());
  DestroyWindow(second.Handle());
  EXPECT_FALSE(quitPosted());
  DestroyWindow(form->Handle());
  EXPECT_TRUE(quitPosted());
}

// A form that takes drops, with an edit box and a button. Its handler works as the program's does:
// a file it takes goes into the box, which gets the focus, and the form comes to the front; a
// folder it refuses, changing nothing, and a box says so once the form has come to the front.
class TDropForm : public TForm {
 public:
  TDropForm() : TForm(L"TLayerDropForm", L"drops", 200, 100) {
    OnDropFiles = [this](const std::vector<std::wstring>& names, TControl*) {
      const bool refused = names.front().ends_with(L"\\");
      if (!refused) {
        edit.SetText(names.front());
        SetActiveControl(edit);
      }
      BringToFront();
      if (refused) ShowMessage(L"refused");
    };
  }
  TEdit edit;
  TButton button;

 protected:
  void CreateControls() override {
    edit.Create(*this, 98, {0, 0, 150, 21}, L"typed");
    button.Create(*this, 99, {0, 30, 75, 23}, L"button");
  }
};

// A drop of one file, as the shell hands it to the window: the memory that DragQueryFile reads.
void Drop(HWND window, const std::wstring& name) {
  const SIZE_T size = sizeof(DROPFILES) + (name.size() + 2) * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GHND, size);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = {5, 5};
  drop->fWide = TRUE;
  std::memcpy(drop + 1, name.c_str(), name.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

// What the window layer asked of the message filter, as the system's functions were called.
struct TFilterCall {
  HWND window;  // none for the process's filter
  UINT message;
  DWORD action;
  bool operator==(const TFilterCall&) const = default;
};
std::vector<TFilterCall> filterCalls;
BOOL WINAPI RecordWindowFilter(HWND window, UINT message, DWORD action, void*) {
  filterCalls.push_back({window, message, action});
  return TRUE;
}
BOOL WINAPI RecordProcessFilter(UINT message, DWORD flag) {
  filterCalls.push_back({nullptr, message, flag});
  return TRUE;
}

// The functions of the message filter that the system in the test has: Windows 7 and later have
// both, Vista the one for the process, XP neither (Wine has both, and filters nothing).
struct TFilterFunctions {
  bool forWindow;
  bool forProcess;
};
TFilterFunctions filterFunctions;
FARPROC(WINAPI* systemGetProcAddress)(HMODULE, LPCSTR) = nullptr;
template <class TFunction>
FARPROC FunctionIf(bool present, TFunction* function) {
  return present ? reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function)) : nullptr;
}
FARPROC WINAPI GetProcAddressOfTheSystem(HMODULE library, LPCSTR name) {
  if (!IS_INTRESOURCE(name) && library == GetModuleHandleW(L"user32.dll")) {
    if (!std::strcmp(name, "ChangeWindowMessageFilterEx"))
      return FunctionIf(filterFunctions.forWindow, RecordWindowFilter);
    if (!std::strcmp(name, "ChangeWindowMessageFilter"))
      return FunctionIf(filterFunctions.forProcess, RecordProcessFilter);
  }
  return systemGetProcAddress(library, name);
}

// Run as administrator, the program is above the file manager's integrity level, and Windows
// passes it a drop only through the filter: the drop itself, its data, and the copy some file
// managers send.
TEST_F(Layer, AFormThatTakesDropsLetsThemThroughTheMessageFilter) {
  const TImportPatch patch("kernel32.dll", "GetProcAddress", reinterpret_cast<const void*>(GetProcAddressOfTheSystem));
  systemGetProcAddress = patch.Original<decltype(systemGetProcAddress)>();
  const UINT kCopyGlobalData = 0x0049;
  const DWORD kAllow = 1;  // MSGFLT_ALLOW for a window, MSGFLT_ADD for the process
  const struct {
    const char* system;
    TFilterFunctions functions;
    std::vector<TFilterCall> (*expected)(HWND form);
  } cases[] = {
      {"Windows 7 and later", {true, true},
       [](HWND form) {
         return std::vector<TFilterCall>{
             {form, WM_DROPFILES, kAllow}, {form, WM_COPYDATA, kAllow}, {form, kCopyGlobalData, kAllow}};
       }},
      {"Vista", {false, true},
       [](HWND) {
         return std::vector<TFilterCall>{
             {nullptr, WM_DROPFILES, kAllow}, {nullptr, WM_COPYDATA, kAllow}, {nullptr, kCopyGlobalData, kAllow}};
       }},
      {"XP", {false, false}, [](HWND) { return std::vector<TFilterCall>{}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    filterFunctions = c.functions;
    filterCalls.clear();
    TTestForm noDrops;
    noDrops.Create(application);
    EXPECT_EQ(filterCalls, std::vector<TFilterCall>{});
    TDropForm drops;
    drops.Create(application);
    EXPECT_EQ(filterCalls, c.expected(drops.Handle()));
    Drop(drops.Handle(), L"C:\\story.txt");
    EXPECT_EQ(WideWindowText(drops.edit.Handle()), L"C:\\story.txt");
  }
}

// A window of another program's, on a thread of its own, as the file manager's is during a drag.
class TOtherProgram {
 public:
  TOtherProgram() : thread_([this] { Run(); }) { WaitUntil([&] { return window_ != nullptr; }); }
  ~TOtherProgram() {
    PostMessageW(window_, WM_CLOSE, 0, 0);
    thread_.join();
  }
  TOtherProgram(const TOtherProgram&) = delete;
  TOtherProgram& operator=(const TOtherProgram&) = delete;

  HWND Window() const { return window_; }

 private:
  void Run() {
    const HWND window = CreateWindowExW(0, L"STATIC", L"file manager", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300,
                                        200, 100, nullptr, nullptr, nullptr, nullptr);
    window_ = window;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (message.hwnd == window && message.message == WM_CLOSE) DestroyWindow(window);
      if (!IsWindow(window)) break;
      DispatchMessageW(&message);
    }
  }

  std::atomic<HWND> window_ = nullptr;
  std::thread thread_;
};

// Whether the first window is above the second in the system's order of windows.
bool Above(HWND upper, HWND lower) {
  for (HWND below = GetWindow(upper, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
    if (below == lower) return true;
  return false;
}

std::vector<FLASHWINFO> flashes;
BOOL WINAPI RecordFlash(PFLASHWINFO flash) {
  flashes.push_back(*flash);
  return FALSE;
}
BOOL WINAPI RefuseForeground(HWND) { return FALSE; }

// Windows gives the foreground only to the program that had the last input, which during a drag is
// the file manager: after a drop the program cannot come to the front (Wine lets it, so the refusal
// is Windows' own, put in the place of the system's function). Then the taskbar button flashes
// until the user comes; a box comes up above the program's window, owned by it; and once the user
// has come, the focus is where the drop put it, or where it was when the drop was refused.
TEST_F(Layer, ADropWhileAnotherProgramIsInFrontFlashesTheTaskbarButton) {
  const struct {
    const char* name;
    std::wstring dropped;
    bool box;
  } cases[] = {
      {"file taken", L"C:\\story.txt", false},
      {"file refused", L"C:\\folder\\", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDropForm form;
    form.Create(application);
    ShowWindow(form.Handle(), SW_SHOW);
    ASSERT_TRUE(SetForegroundWindow(form.Handle()));
    form.button.SetFocus();
    const TOtherProgram fileManager;
    ASSERT_TRUE(SetForegroundWindow(fileManager.Window()));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == fileManager.Window(); }));
    HWND boxOwner = nullptr;
    bool boxAbove = false;
    flashes.clear();
    {
      const TImportPatch refuse("user32.dll", "SetForegroundWindow", reinterpret_cast<const void*>(RefuseForeground));
      const TImportPatch flash("user32.dll", "FlashWindowEx", reinterpret_cast<const void*>(RecordFlash));
      closer.whileOpen = [&] {
        const HWND box = GetLastActivePopup(form.Handle());
        boxOwner = GetWindow(box, GW_OWNER);
        boxAbove = box != form.Handle() && IsWindowVisible(box) && Above(box, form.Handle());
      };
      Drop(form.Handle(), c.dropped);
    }
    closer.whileOpen = nullptr;
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].hwnd, form.Handle());
    EXPECT_EQ(flashes[0].dwFlags, static_cast<DWORD>(FLASHW_TRAY | FLASHW_TIMERNOFG));
    EXPECT_EQ(flashes[0].uCount, 0u);
    const std::vector<TBoxCloser::TBox> boxes = closer.Take();
    ASSERT_EQ(boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(boxes[0].text, L"refused");
      EXPECT_EQ(boxOwner, form.Handle());
      EXPECT_TRUE(boxAbove);
    }
    // The user comes to the window.
    SetForegroundWindow(form.Handle());
    const HWND expected = c.box ? form.button.Handle() : form.edit.Handle();
    EXPECT_TRUE(WaitUntil([&] { return GetFocus() == expected; })) << WindowText(GetFocus());
    if (!c.box) {
      EXPECT_EQ(WideWindowText(form.edit.Handle()), c.dropped);
      DWORD start = 1, end = 0;
      SendMessageW(form.edit.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
      EXPECT_EQ(std::make_pair(start, end), std::make_pair(DWORD{0}, static_cast<DWORD>(c.dropped.size())));
    }
  }
}

}  // namespace
