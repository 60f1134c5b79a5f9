#include "app/lang_table.h"

#include <gtest/gtest.h>

namespace {

TEST(LangTable, FindGivesTheLowestEqualEntry) {
  TLangTable::TEntries entries;
  entries[leApplyCaption] = L"Same";
  entries[leConverterMissing] = L"Same";
  entries[leSourceMissing] = L"Missing ";
  const TLangTable table(entries);
  EXPECT_EQ(table.Find(L"Same"), leApplyCaption);
  EXPECT_EQ(table.Find(L"Missing "), leSourceMissing);
  EXPECT_EQ(table.Find(L"Missing"), std::nullopt);  // nothing is trimmed
  EXPECT_EQ(table.Find(L"same"), std::nullopt);     // case matters
  EXPECT_EQ(table.Find(L""), std::nullopt);         // the empty entries are never matched
}

}  // namespace
