#include "portable/file_path.h"

#include <gtest/gtest.h>

#include <string>

#include "lang/lang_file.h"

namespace {

TEST(FilePath, EveryWildcardOfTheSearchAnywhereMakesAPattern) {
  for (const char wildcard : std::string("*?<>\"")) {
    const std::string w(1, wildcard);
    for (const std::string& path : {w + "story.txt", "C:\\games\\stor" + w + ".txt", "C:\\games\\story.tx" + w,
                                   "\\\\?\\C:\\games\\stor" + w + ".txt", "\\\\?\\UNC\\server\\share\\" + w})
      EXPECT_TRUE(HasWildcard(path)) << path;
  }
}

TEST(FilePath, LongPathPrefixIsPartOfAPlainPath) {
  for (const std::string path : {"", "story.txt", "C:\\games\\story.txt", "\\\\?\\C:\\games\\story.txt",
                                 "\\\\?\\UNC\\server\\share\\story.txt", "\\\\server\\share\\story.txt",
                                 "\\\\.\\C:\\games\\story.txt", "\\\\?\\"})
    EXPECT_FALSE(HasWildcard(path)) << path;
  // Only a leading \\?\ is the prefix: any other ? is a wildcard.
  for (const std::string path : {"\\\\?\\\\\\?\\C:\\story.txt", "C:\\\\?\\story.txt", " \\\\?\\C:\\story.txt",
                                 "\\\\?C:\\story.txt", "\\\\??\\C:\\story.txt", "\\??\\C:\\story.txt",
                                 "//?/C:/story.txt"})
    EXPECT_TRUE(HasWildcard(path)) << path;
}

// A language code that the existence test would take as a pattern is no plain code either.
TEST(FilePath, LanguageCodesAgreeOnWildcards) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string code = "r" + std::string(1, static_cast<char>(byte));
    if (HasWildcard(code)) {
      EXPECT_FALSE(IsPlainLangCode(code)) << byte;
    }
  }
}

}  // namespace
