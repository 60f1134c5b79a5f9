/*
 * Finds a text's entry by a linear scan of the table.
 */
#include "app/lang_table.h"

std::optional<TLangEntry> TLangTable::Find(const std::wstring& text) const {
  // Entries not filled are empty and would match.
  if (text.empty()) return std::nullopt;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i] == text) return static_cast<TLangEntry>(i);
  return std::nullopt;
}
