#include "lang/lang_file.h"

#include <string_view>
#include <utility>

#include "portable/file_path.h"

TLangTable ReadLangTable(TTextReader& reader) {
  TLangTable::TEntries entries;
  for (std::string& entry : entries) entry = reader.ReadLine();
  return TLangTable(std::move(entries));
}

bool IsPlainLangCode(const std::wstring& code) {
  if (HasWildcard(code)) return false;
  for (const wchar_t c : code)
    if (c < 0x20 || std::wstring_view(L"\\/:|").find(c) != std::wstring_view::npos) return false;
  return true;
}

std::string LangFileNotFoundMessage(const std::string& code) {
  return "\xD4\xE0\xE9\xEB \"" + code + ".lng\" \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED.";
}
