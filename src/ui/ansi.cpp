#include "ui/ansi.h"

#include <windows.h>

namespace {

// WC_ERR_INVALID_CHARS, which the headers give only to programs for Windows Vista and later: the
// systems whose ANSI code page may be UTF-8 are all later still.
const DWORD kRefuseInvalidCharacters = 0x80;

// The text in the code page, as the flags ask; empty when the conversion fails.
std::string NarrowTo(UINT codePage, DWORD flags, const std::wstring& text, BOOL* usedDefault = nullptr) {
  if (text.empty()) return {};
  const int wideLength = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(codePage, flags, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string narrow(length, '\0');
  if (length > 0)
    WideCharToMultiByte(codePage, flags, text.data(), wideLength, narrow.data(), length, nullptr, usedDefault);
  return narrow;
}

std::wstring WideFrom(UINT codePage, const std::string& text) {
  if (text.empty()) return {};
  const int bytes = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, 0, text.data(), bytes, nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), bytes, wide.data(), length);
  return wide;
}

}  // namespace

std::string AnsiFromWide(const std::wstring& text) { return NarrowTo(CP_ACP, 0, text); }

// Nothing is ever replaced by a near letter. A system whose ANSI code page is UTF-8 spells every
// character but a lone half of a surrogate pair, and takes neither the flag nor the question.
std::optional<std::string> ExactAnsi(const std::wstring& text) {
  const bool utf8 = GetACP() == CP_UTF8;
  BOOL usedDefault = FALSE;
  std::string ansi =
      NarrowTo(CP_ACP, utf8 ? kRefuseInvalidCharacters : WC_NO_BEST_FIT_CHARS, text, utf8 ? nullptr : &usedDefault);
  if (usedDefault || (ansi.empty() && !text.empty())) return std::nullopt;
  return ansi;
}

std::wstring WideFromAnsi(const std::string& text) { return WideFrom(CP_ACP, text); }

std::wstring WideFromUtf8(const std::string& text) { return WideFrom(CP_UTF8, text); }

std::string Utf8FromWide(const std::wstring& text) { return NarrowTo(CP_UTF8, 0, text); }
