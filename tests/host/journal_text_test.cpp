#include "portable/journal_text.h"

#include <gtest/gtest.h>

namespace {

const TFileIdentity kFile = {0x1234ABCD, 0x0001000000002A2Bull};
const std::string kText = "[plotwright]\r\npassword=Secret\r\nlang=es\r\n";

TEST(JournalText, GivesBackTheTextOfItsOwnFileWhole) {
  for (const std::string& text : {kText, std::string(), std::string("\0\xFF\xFE", 3)})
    EXPECT_EQ(JournalText(JournalBytes(kFile, text), kFile), text);
}

// What a crash while the journal was written leaves, and a journal of another file: never taken.
TEST(JournalText, RefusesAJournalThatIsNotWholeOrIsAnotherFiles) {
  const std::string journal = JournalBytes(kFile, kText);
  for (std::size_t size = 0; size < journal.size(); ++size)
    EXPECT_EQ(JournalText(journal.substr(0, size), kFile), std::nullopt) << size;
  for (std::size_t at = 0; at < journal.size(); ++at) {
    std::string torn = journal;
    torn[at] = static_cast<char>(torn[at] ^ 0x20);
    EXPECT_EQ(JournalText(torn, kFile), std::nullopt) << at;
  }
  EXPECT_EQ(JournalText(journal + "x", kFile), std::nullopt);
  EXPECT_EQ(JournalText(journal, {kFile.volume, kFile.index + 1}), std::nullopt);
  EXPECT_EQ(JournalText(journal, {kFile.volume + 1, kFile.index}), std::nullopt);
}

}  // namespace
