#include "ui/guard.h"

#include <windows.h>

#include <exception>
#include <utility>

#include "portable/error_text.h"
#include "system/ansi.h"

namespace {

TErrorBox errorBox;
bool errorBoxOpen = false;

// The text of the exception being handled; one not derived from std::exception has none of its own.
std::string CaughtExceptionText() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace

void SetErrorBox(TErrorBox box) { errorBox = std::move(box); }

void ShowCaughtException() noexcept {
  try {
    const std::string text = WithFullStop(CaughtExceptionText());
    if (errorBoxOpen || !errorBox) {
      OutputDebugStringW((L"Plotwright: " + WideFromUtf8Text(text) + L"\n").c_str());
      return;
    }
    errorBoxOpen = true;
    struct TClose {
      ~TClose() { errorBoxOpen = false; }
    } close;
    errorBox(text);
  } catch (...) {
    // Only running out of memory can bring us here; there is nothing left to show it with.
    OutputDebugStringW(L"Plotwright: an error could not be shown\n");
  }
}
