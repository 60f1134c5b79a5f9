#pragma once

#include <functional>
#include <string>

// The one place where an exception raised by the program's code stops. Every window procedure,
// dialog procedure, callback and event handler runs its code through Guarded: an exception ends
// that code, is shown in the error box, and the program goes on waiting for events. None may go
// further: the 32-bit build cannot unwind through the system's frames.

// Shows the text of a caught exception, UTF-8; the application sets it when it starts.
using TErrorBox = std::function<void(const std::string& text)>;
void SetErrorBox(TErrorBox errorBox);

// Shows the exception being handled in the error box. While the error box is open, the program's
// windows still get messages; a fault in one of them is not shown in a second box on top of the
// first (a fault that repeats with every paint would open boxes without end): it goes to the
// debugger's output instead.
void ShowCaughtException() noexcept;

// Runs the code and gives its result; when it raises an exception, shows it and gives the
// fallback's result instead.
template <class TCode, class TFallback>
auto Guarded(TCode&& code, TFallback&& fallback) noexcept -> decltype(code()) {
  try {
    return code();
  } catch (...) {
    ShowCaughtException();
  }
  return fallback();
}

// An event handler: runs it, and shows what it raises.
inline void RunGuarded(const std::function<void()>& handler) noexcept {
  Guarded([&] { handler(); }, [] {});
}
