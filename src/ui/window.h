#pragma once

#include <windows.h>

// What a window is made with.
struct TWindowParams {
  const wchar_t* className;
  const wchar_t* text;
  DWORD style;
  DWORD exStyle;
  int left, top, width, height;
  HWND parent;  // or owner
  int id;       // of a child window
};

// Makes a window of a class that the system or the common controls provide. Every window is a
// Unicode one: its text is UTF-16, whatever letters the code page lacks. Raises Exception with the
// system's reason when it cannot be made.
HWND CreateStandardWindow(const TWindowParams& params);

// A window bound to an object of a class derived from this one: every message the object is given
// passes through the one guard to its HandleMessage, and what that leaves goes to DefaultMessage.
// How a window is bound, and what the system does by default, depends on its kind: a window of a
// class the program registers (TWindow), a standard control (TControl), a dialog box (TDialog).
// Once the window is destroyed, the object lets go of it.
class TWindowBase {
 public:
  TWindowBase(const TWindowBase&) = delete;
  TWindowBase& operator=(const TWindowBase&) = delete;
  virtual ~TWindowBase() = default;

  HWND Handle() const { return handle_; }

 protected:
  TWindowBase() = default;

  // One message; the default passes it to DefaultMessage.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // What the system does with a message that the object leaves alone.
  virtual LRESULT DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  void Attach(HWND window) { handle_ = window; }
  // A message for the object, through the guard.
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  // Stops the window's messages from reaching the object, while the window still exists.
  virtual void Unbind() = 0;

 private:
  HWND handle_ = nullptr;
};

// A window of a class that the program registers. The object owns the window: when the object
// goes first, the window is destroyed with it, its last messages no longer reaching the object.
class TWindow : public TWindowBase {
 public:
  ~TWindow() override;

 protected:
  // Registers the class when it is not yet registered (with the system's defaults but for the
  // background and the icon, the program's icon resource of that name) and creates the window
  // bound to this object. Raises Exception with the system's reason when the class or the window
  // cannot be made.
  void CreateHandle(const TWindowParams& params, HBRUSH background = nullptr, const wchar_t* iconName = nullptr);
  LRESULT DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Unbind() override;
};
