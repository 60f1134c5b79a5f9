#include "app/lang_table.h"

#include <gtest/gtest.h>

namespace {

TEST(LangTable, FindGivesTheLowestEqualEntry) {
  TLangTable::TEntries entries;
  entries[leApplyCaption] = "Same";
  entries[leConverterMissing] = "Same";
  entries[leSourceMissing] = "Missing ";
  const TLangTable table(entries);
  EXPECT_EQ(table.Find("Same"), leApplyCaption);
  EXPECT_EQ(table.Find("Missing "), leSourceMissing);
  EXPECT_EQ(table.Find("Missing"), std::nullopt);  // nothing is trimmed
  EXPECT_EQ(table.Find("same"), std::nullopt);     // case matters
  EXPECT_EQ(table.Find(""), std::nullopt);         // the empty entries are never matched
}

}  // namespace
