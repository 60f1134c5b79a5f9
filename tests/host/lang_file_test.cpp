#include "lang/lang_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "memory_file.h"

namespace {

TLangTable TableOf(const std::string& bytes) {
  TTextReader reader(MemoryFile(bytes));
  return ReadLangTable(reader);
}

TEST(LangFile, LineIPlusOneIsEntryI) {
  std::string bytes;
  for (int line = 1; line <= 13; ++line) bytes += "line " + std::to_string(line) + "\r\n";
  const TLangTable table = TableOf(bytes);
  EXPECT_EQ(table[leSourceCaption], "line 1");
  EXPECT_EQ(table[leConverterStarted], "line 11");  // lines after the eleventh are ignored
}

TEST(LangFile, MissingLinesGiveEmptyEntries) {
  const TLangTable table = TableOf("one\ntwo");
  EXPECT_EQ(table[leOutputCaption], "two");
  EXPECT_EQ(table[lePasswordCaption], "");
  EXPECT_EQ(table[leConverterStarted], "");
}

TEST(LangFile, CodesThatCouldLeaveTheProgramFolderNameNoFile) {
  // In code page 932 these letters end in the backslash's byte or the bar's: 表 95 5C, ソ 83 5C,
  // 能 94 5C, ポ 83 7C.
  for (const std::wstring code : {L"ru", L"es", L"", L"pt-BR", L"de.old", L"ру", L"表", L"ソ能", L"ポ"})
    EXPECT_TRUE(IsPlainLangCode(code)) << code;
  for (const std::wstring code :
       {L"..\\ru", L"../ru", L"C:ru", L"r*", L"r?", L"\"ru\"", L"<", L">", L"|", L"r\tu", L"\x01", L"表\\ru"})
    EXPECT_FALSE(IsPlainLangCode(code)) << code;
}

TEST(LangFile, NotFoundMessageIsCodePage1251) {
  // Файл "de.lng" не найден.
  EXPECT_EQ(LangFileNotFoundMessage("de"), "\xD4\xE0\xE9\xEB \"de.lng\" \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED.");
  EXPECT_EQ(LangFileNotFoundMessage(""), "\xD4\xE0\xE9\xEB \".lng\" \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED.");
}

// The files installed with the program give every entry a text.
TEST(LangFile, ShippedFilesFillEveryEntry) {
  for (const char* name : {"ru.lng", "es.lng"}) {
    std::ifstream file(std::string(PLOTWRIGHT_DATA_DIR) + "/" + name, std::ios::binary);
    ASSERT_TRUE(file) << name;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const TLangTable table = TableOf(bytes.str());
    for (std::size_t i = 0; i < leCount; ++i) EXPECT_NE(table[static_cast<TLangEntry>(i)], "") << name << " " << i;
  }
}

}  // namespace
