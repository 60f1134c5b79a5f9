#include "system/ansi.h"

#include <windows.h>

#include "portable/utf.h"

namespace {

// WC_ERR_INVALID_CHARS, which the headers give only to programs for Windows Vista and later: the
// systems whose ANSI code page may be UTF-8 are all later still.
const DWORD kRefuseInvalidCharacters = 0x80;

// The text in the code page, as the flags ask; empty when the conversion fails.
std::string Narrow(UINT codePage, DWORD flags, const std::wstring& text, BOOL* usedDefault = nullptr) {
  if (text.empty()) return {};
  const int wideLength = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(codePage, flags, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string narrow(length, '\0');
  if (length > 0)
    WideCharToMultiByte(codePage, flags, text.data(), wideLength, narrow.data(), length, nullptr, usedDefault);
  return narrow;
}

}  // namespace

// Nothing is ever replaced by a near letter. A system whose ANSI code page is UTF-8 spells every
// character but a lone half of a surrogate pair, and takes neither WC_NO_BEST_FIT_CHARS nor the
// question whether a default was used. The lone half is refused there by WC_ERR_INVALID_CHARS,
// which the system takes only when UTF-8 is named as such, never as CP_ACP.
std::optional<std::string> ExactAnsi(const std::wstring& text) {
  BOOL usedDefault = FALSE;
  std::string ansi = GetACP() == CP_UTF8 ? Narrow(CP_UTF8, kRefuseInvalidCharacters, text)
                                         : Narrow(CP_ACP, WC_NO_BEST_FIT_CHARS, text, &usedDefault);
  if (usedDefault || (ansi.empty() && !text.empty())) return std::nullopt;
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

// A system whose ANSI code page is UTF-8 refuses what is no UTF-8 only when UTF-8 is named as such.
bool IsAnsiText(const std::string& bytes) {
  if (bytes.empty()) return true;
  const UINT codePage = GetACP() == CP_UTF8 ? CP_UTF8 : CP_ACP;
  return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                             0) > 0;
}

// A start that ends inside a character is no text of the code page; a character has at most four
// bytes, so a few tries find the start that ends between two.
std::string::size_type AnsiPrefixLength(const std::string& text, std::string::size_type maxLength) {
  if (text.size() <= maxLength) return text.size();
  std::string::size_type length = maxLength;
  while (length > 0 && !IsAnsiText(text.substr(0, length))) --length;
  return length;
}

// A wchar_t is a UTF-16 unit on Windows: the portable conversion serves.
std::optional<std::wstring> WideFromUtf8(const std::string& text) {
  const std::optional<std::u16string> units = Utf16FromWtf8(text);
  if (!units) return std::nullopt;
  return std::wstring(units->begin(), units->end());
}

std::string Utf8FromWide(const std::wstring& text) { return Wtf8FromUtf16(std::u16string(text.begin(), text.end())); }

std::wstring WideFromUtf8Text(const std::string& text) {
  const std::u16string units = Utf16FromUtf8(text);
  return std::wstring(units.begin(), units.end());
}
