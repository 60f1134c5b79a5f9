// The window as a screen reader reads it: each control through Active Accessibility's proxy for
// its standard window class, and the events that tell the reader that the status line changed.
//
// Windows' proxies take a control's role from its window class and style; Wine's give the client
// role to all but edit boxes, so the role is worked out here from what the program sets, the class
// and the style. Names, shortcuts and states come from the proxies themselves.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <string>
#include <vector>

#include "app/control_ids.h"
#include "driver.h"

namespace {

const std::vector<std::string> kEnglish = {
    "&Source file:", "&Game file:", "&Password:", "&Browse...", "B&rowse", "C&onvert",
    "No converter",  "Hint",        "No source",  "No output", "Started",
};
const std::vector<std::string> kSpanish = {
    "&Archivo:", "A&rchivo del juego:", "&Clave:", "&Examinar...", "E&xaminar", "&Listo",
    "Sin conversor", "Pista", "Sin archivo", "Sin nombre", "Iniciado",
};

// The role that Windows' proxy gives a window of a standard class with that style; a window of a
// class it does not know is a bare client area to a reader.
std::string RoleOf(HWND control) {
  char className[64] = "";
  GetClassNameA(control, className, sizeof className);
  const LONG style = GetWindowLongA(control, GWL_STYLE);
  if (lstrcmpiA(className, "Button") == 0) {
    switch (style & BS_TYPEMASK) {
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON:
        return "push button";
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
        return "check box";
    }
  } else if (lstrcmpiA(className, "Static") == 0) {
    switch (style & SS_TYPEMASK) {
      case SS_LEFT:
      case SS_CENTER:
      case SS_RIGHT:
      case SS_SIMPLE:
      case SS_LEFTNOWORDWRAP:
        return "static text";
    }
  } else if (lstrcmpiA(className, "Edit") == 0) {
    return "editable text";
  }
  return "client";
}

class TBstr {
 public:
  TBstr() = default;
  ~TBstr() { SysFreeString(text_); }
  TBstr(const TBstr&) = delete;
  TBstr& operator=(const TBstr&) = delete;
  BSTR* Out() { return &text_; }
  std::wstring Text() const { return text_ ? std::wstring(text_, SysStringLen(text_)) : std::wstring(); }

 private:
  BSTR text_ = nullptr;
};

// What a reader reads of an object of Active Accessibility.
struct TReading {
  std::wstring name;
  std::wstring shortcut;
  bool isProtected = false;  // a password: the reader does not speak the text
};

TReading Read(IAccessible& object, LONG child) {
  VARIANT id = {};
  id.vt = VT_I4;
  id.lVal = child;
  TReading reading;
  TBstr name, shortcut;
  object.get_accName(id, name.Out());
  object.get_accKeyboardShortcut(id, shortcut.Out());
  reading.name = name.Text();
  reading.shortcut = shortcut.Text();
  VARIANT state = {};
  if (SUCCEEDED(object.get_accState(id, &state)) && state.vt == VT_I4)
    reading.isProtected = (state.lVal & STATE_SYSTEM_PROTECTED) != 0;
  return reading;
}

TReading ReadWindow(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
    return {};
  const TReading reading = Read(*object, CHILDID_SELF);
  object->Release();
  return reading;
}

// A reader's event hook for live regions, out of context as readers hook other programs: what it
// reads, as each event comes, of the object that the event names. The events wait in the test's
// message queue until it asks.
class TLiveRegionListener {
 public:
  TLiveRegionListener()
      : hook_(SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, OnEvent, 0, 0,
                              WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS)) {
    listener_ = this;
  }
  ~TLiveRegionListener() {
    UnhookWinEvent(hook_);
    listener_ = nullptr;
  }
  TLiveRegionListener(const TLiveRegionListener&) = delete;
  TLiveRegionListener& operator=(const TLiveRegionListener&) = delete;

  bool Hooked() const { return hook_ != nullptr; }

  // What was heard from the window so far.
  std::vector<std::wstring> Heard(HWND window) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    std::vector<std::wstring> heard;
    for (const auto& [source, name] : heard_)
      if (source == window) heard.push_back(name);
    return heard;
  }

 private:
  static void CALLBACK OnEvent(HWINEVENTHOOK, DWORD, HWND window, LONG objectId, LONG childId, DWORD, DWORD) {
    IAccessible* object = nullptr;
    VARIANT child = {};
    if (!listener_ || FAILED(AccessibleObjectFromEvent(window, objectId, childId, &object, &child))) return;
    listener_->heard_.emplace_back(window, Read(*object, child.lVal).name);
    object->Release();
  }

  static TLiveRegionListener* listener_;
  HWINEVENTHOOK hook_;
  std::vector<std::pair<HWND, std::wstring>> heard_;
};

TLiveRegionListener* TLiveRegionListener::listener_ = nullptr;

class Accessibility : public testing::Test {
 protected:
  Accessibility() : folder("accessibility") {
    folder.AddLanguage("ru", kEnglish);
    folder.AddLanguage("es", kSpanish);
  }

  TProgramFolder folder;
};

TEST_F(Accessibility, EachControlHasItsStandardRoleNameAndShortcut) {
  const struct {
    int id;
    std::string role;
    std::wstring name;
    std::wstring shortcut;
    bool tabStop;
    int labelledBy;  // the label just before an edit box, which names it
    bool isProtected;
  } controls[] = {
      {idErr, "static text", L"No converter", L"", false, 0, false},
      {idLabel1, "static text", L"Source file:", L"Alt+S", false, 0, false},
      {idTxt, "editable text", L"Source file:", L"Alt+S", true, idLabel1, false},
      {idLabel2, "static text", L"Game file:", L"Alt+G", false, 0, false},
      {idGam, "editable text", L"Game file:", L"Alt+G", true, idLabel2, false},
      {idFindTxt, "push button", L"Browse...", L"Alt+B", true, 0, false},
      {idFindGam, "push button", L"Browse", L"Alt+r", true, 0, false},
      {idLabel3, "static text", L"Password:", L"Alt+P", false, 0, false},
      {idPass, "editable text", L"Password:", L"Alt+P", true, idLabel3, true},
      {idUnicode, "check box", L"Unicode", L"", true, 0, false},
      {idApply, "push button", L"Convert", L"Alt+o", true, 0, false},
      {idRu, "push button", L"ru", L"", false, 0, false},
      {idEs, "push button", L"es", L"", false, 0, false},
  };
  TRunningApp app(folder);
  app.MainWindow();
  for (const auto& c : controls) {
    SCOPED_TRACE("control " + std::to_string(c.id));
    const HWND control = app.Control(c.id);
    EXPECT_EQ(RoleOf(control), c.role);
    const TReading reading = ReadWindow(control);
    EXPECT_EQ(reading.name, c.name);
    EXPECT_EQ(reading.shortcut, c.shortcut);
    EXPECT_EQ(reading.isProtected, c.isProtected);
    EXPECT_EQ((GetWindowLongA(control, GWL_STYLE) & WS_TABSTOP) != 0, c.tabStop);
    if (c.labelledBy) {
      EXPECT_EQ(GetWindow(control, GW_HWNDPREV), app.Control(c.labelledBy));
    }
  }
}

// The status line tells the reader each change of its text: at start-up when the converter is
// missing, and when a language switch translates it.
TEST_F(Accessibility, StatusLineAnnouncesEachChangeOfItsText) {
  TLiveRegionListener listener;
  ASSERT_TRUE(listener.Hooked());
  TRunningApp app(folder);
  const HWND status = app.Control(idErr);
  EXPECT_TRUE(WaitUntil([&] { return listener.Heard(status) == std::vector<std::wstring>{L"No converter"}; }));

  app.Click(idEs);
  EXPECT_TRUE(WaitUntil([&] {
    return listener.Heard(status) == std::vector<std::wstring>{L"No converter", L"Sin conversor"};
  }));
  // The same text again is no change. The handler has run once it has written the settings file.
  folder.Remove("config.ini");
  app.Click(idEs);
  EXPECT_TRUE(WaitUntil([&] { return folder.ReadFile("config.ini") == "[plotwright]\r\nlang=es\r\n"; }));
  EXPECT_EQ(listener.Heard(status).size(), 2u);
}

TEST_F(Accessibility, StatusLineThatStaysEmptySaysNothing) {
  folder.AddConverter();
  TLiveRegionListener listener;
  ASSERT_TRUE(listener.Hooked());
  TRunningApp app(folder);
  const HWND status = app.Control(idErr);
  app.Click(idEs);
  EXPECT_TRUE(WaitUntil([&] { return folder.ReadFile("config.ini") == "[plotwright]\r\nlang=es\r\n"; }));
  // A conversion clears the status line first.
  app.Click(idApply);
  const HWND box = app.WaitForBox();
  ASSERT_NE(box, nullptr);
  app.CloseBox(box);
  EXPECT_EQ(listener.Heard(status), std::vector<std::wstring>{});
  // Nor has the program loaded the accessibility service, whose start would cost every start.
  EXPECT_FALSE(app.ModuleLoaded("oleacc.dll"));
}

}  // namespace
