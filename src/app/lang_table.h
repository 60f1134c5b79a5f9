#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

// The entries of the language table: line i + 1 of a language file holds entry i.
enum TLangEntry : std::size_t {
  leSourceCaption,          // Label1, over the source box
  leOutputCaption,          // Label2, over the output box
  lePasswordCaption,        // Label3, over the password box
  leFindTxtCaption,         // the source browse button
  leFindGamCaption,         // the output browse button
  leApplyCaption,           // the conversion button
  leConverterMissing,       // status line, and first line of the message
  leConverterMissingHint,   // second line of the message
  leSourceMissing,
  leOutputMissing,
  leConverterStarted,
  leCount
};

// The eleven interface texts of the current language, in UTF-16; all empty until a language file
// has been read.
class TLangTable {
 public:
  using TEntries = std::array<std::wstring, leCount>;

  TLangTable() = default;
  explicit TLangTable(TEntries entries) : entries_(std::move(entries)) {}

  const std::wstring& operator[](TLangEntry entry) const { return entries_[entry]; }

  // The lowest entry equal to the text unit for unit; an empty text is never looked up.
  std::optional<TLangEntry> Find(const std::wstring& text) const;

 private:
  TEntries entries_;
};
