#include "ui/ansi.h"

#include <windows.h>

namespace {

// WC_ERR_INVALID_CHARS, which the headers give only to programs for Windows Vista and later: the
// systems whose ANSI code page may be UTF-8 are all later still.
const DWORD kRefuseInvalidCharacters = 0x80;

// The ANSI text, and whether any character was replaced by the code page's default one. Nothing is
// ever replaced by a near letter. A system whose ANSI code page is UTF-8 spells every character but
// a lone half of a surrogate pair, and takes neither the flag nor the question.
std::string ToAnsi(const std::wstring& text, bool& replaced) {
  replaced = false;
  if (text.empty()) return {};
  const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? kRefuseInvalidCharacters : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* const askUsedDefault = utf8 ? nullptr : &usedDefault;
  const int wideLength = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_ACP, flags, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string ansi(length, '\0');
  if (length > 0)
    WideCharToMultiByte(CP_ACP, flags, text.data(), wideLength, ansi.data(), length, nullptr, askUsedDefault);
  replaced = length == 0 || usedDefault != FALSE;
  return ansi;
}

}  // namespace

std::string AnsiFromWide(const std::wstring& text) {
  bool replaced;
  return ToAnsi(text, replaced);
}

std::optional<std::string> ExactAnsi(const std::wstring& text) {
  bool replaced;
  std::string ansi = ToAnsi(text, replaced);
  if (replaced) return std::nullopt;
  return ansi;
}

std::wstring WideFromAnsi(const std::string& text) {
  if (text.empty()) return {};
  const int ansiLength = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), ansiLength, nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), ansiLength, wide.data(), length);
  return wide;
}
