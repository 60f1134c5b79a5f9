// The window layer itself, on small windows made with it in this process: whatever a window
// procedure, a notification or a click raises is shown in one error box and the window goes on
// answering; a class or a window that cannot be made raises the system's reason.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "driver.h"
#include "portable/exception.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/files.h"

namespace {

const char kTitle[] = "Layer test";

// What the code under test throws: the program's own kind of exception, or something else.
enum class TFault { None, StdException, Other };

void Raise(TFault fault, const char* what) {
  if (fault == TFault::StdException) throw std::runtime_error(what);
  if (fault == TFault::Other) throw 42;
}

std::string ShownText(TFault fault, const std::string& what) {
  return fault == TFault::StdException ? what + "." : "Unknown error.";
}

// A child window that paints itself; painting fails when asked to.
class TPaintedWindow : public TWindow {
 public:
  void Create(HWND parent) {
    CreateHandle({"TPaintedWindow", "painted", WS_CHILD | WS_VISIBLE, 0, 0, 0, 40, 20, parent, 50});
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
  TWindowClass WindowClass() const override { return {"STATIC", 0, 0}; }
};

// A control of a class that nobody registered.
class TUnknownControl : public TControl {
 protected:
  TWindowClass WindowClass() const override { return {"TNoSuchClass", 0, 0}; }
};

class TTestForm : public TForm {
 public:
  TTestForm() : TForm("TLayerTestForm", "layer", 200, 100) {}
  TButton button;
  TNotifyingControl notifying;
  TPaintedWindow painted;

 protected:
  void CreateControls() override {
    button.Create(*this, 60, {0, 40, 75, 23}, "button");
    notifying.Create(*this, 61, {100, 40, 50, 20}, "notifying");
    painted.Create(Handle());
  }
};

// A window that asks for a top-level window with the child style, which the system refuses.
class TOrphanWindow : public TWindow {
 public:
  void Create() { CreateHandle({"TOrphanWindow", "", WS_CHILD, 0, 0, 0, 10, 10, nullptr, 0}); }
};

// A window of a class whose name is longer than the system takes.
class TLongClassWindow : public TWindow {
 public:
  void Create() { CreateHandle({name.c_str(), "", WS_POPUP, 0, 0, 0, 10, 10, nullptr, 0}); }
  const std::string name = "T" + std::string(300, 'x');
};

// Closes the boxes that the test's thread opens, as a user would, and keeps what they showed.
class TBoxCloser {
 public:
  struct TBox {
    std::string title;
    std::string text;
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
          boxes_.push_back({WindowText(box), TRunningApp::BoxText(box), TRunningApp::BoxHasIcon(box)});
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
        {"click", "click failed",
         [](TTestForm& form, TFault fault) {
           form.button.OnClick = [fault] { Raise(fault, "click failed"); };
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
      {"unknown class", [&] { TUnknownControl().Create(*form, 70, {0, 0, 10, 10}, ""); },
       "Cannot create the window TNoSuchClass", {ERROR_CANNOT_FIND_WND_CLASS, ERROR_CLASS_DOES_NOT_EXIST}},
      {"child without parent", [] { TOrphanWindow().Create(); }, "Cannot create the window TOrphanWindow",
       {ERROR_TLW_WITH_WSCHILD}},
      {"class name too long", [] { TLongClassWindow().Create(); },
       "Cannot register the window class T" + std::string(300, 'x'), {ERROR_INVALID_PARAMETER, ERROR_INSUFFICIENT_BUFFER}},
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

}  // namespace
