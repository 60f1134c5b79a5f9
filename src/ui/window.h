#pragma once

#include <windows.h>

#include <string>

// A window of the program bound to an object of a class derived from this one: every message
// goes, through the one guard, to the object's HandleMessage. The object does not own the window:
// a top-level window is destroyed by the user or by the system, a child by its parent.
//
// Three kinds of window can be bound: one of a class that the program registers (CreateHandle),
// a standard control whose messages are to pass through the object first (Subclass), and a
// dialog box that the system's dialog manager makes (pass DialogProc and the object to it).
class TWindow {
 public:
  TWindow() = default;
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;
  virtual ~TWindow();

  HWND Handle() const { return handle_; }

 protected:
  struct TCreateParams {
    const char* className;
    const char* text;
    DWORD style;
    DWORD exStyle;
    int left, top, width, height;
    HWND parent;  // or owner
    int id;       // of a child window
  };

  // Registers the class when it is not yet registered (with the system's defaults but for the
  // background and the icon, the program's icon resource of that name) and creates the window
  // bound to this object. Raises Exception with the system's reason when the class or the window
  // cannot be made.
  void CreateHandle(const TCreateParams& params, HBRUSH background = nullptr, const char* iconName = nullptr);
  // Makes a window of a class that the system or the common controls provide, as this object's
  // window; its messages reach the class's own procedure only, unless Subclass binds it.
  void CreateControl(const TCreateParams& params) { handle_ = CreateStandardWindow(params); }
  static HWND CreateStandardWindow(const TCreateParams& params);
  // Binds the standard control made by CreateControl to this object: its messages reach
  // HandleMessage first, and what that leaves goes on to the control's own procedure.
  void Subclass();

  // A dialog procedure for DialogBoxIndirectParam and its kin, given this object as the creation
  // parameter: the dialog is bound at WM_INITDIALOG.
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // One message; the default passes it to DefaultMessage.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // What the system does with a message that the object leaves alone: the default window
  // procedure, the control's own procedure, or, for a dialog, the dialog manager.
  LRESULT DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  enum class TKind { None, Registered, Subclassed, Dialog };
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static TWindow* Bound(HWND window);
  void Bind(HWND window, TKind kind);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  HWND handle_ = nullptr;
  TKind kind_ = TKind::None;
  WNDPROC controlProc_ = nullptr;  // of a subclassed control
};

// The system's reason for the last failure of a call, e.g. "Cannot create the window TfrmMain:
// <reason>": raises Exception with what was attempted and the reason.
[[noreturn]] void RaiseLastError(const std::string& what);
