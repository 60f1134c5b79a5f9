#include "convert/output_name.h"

#include <gtest/gtest.h>

namespace {

TEST(ProposedOutputName, OverwritesTheLastThreeBytesOfPathsLongerThanFive) {
  const struct {
    std::string source;
    std::optional<std::string> output;
  } cases[] = {
      {"C:\\games\\story.txt", "C:\\games\\story.gam"},
      {"C:\\games\\story.text", "C:\\games\\story.tgam"},  // no dot is looked for
      {"C:\\README", "C:\\REAgam"},
      {"C:\\abc", "C:\\gam"},                                // six bytes: the shortest that changes
      {"C:\\ab", std::nullopt},                              // five bytes: the output box is left alone
      {"a.gam", std::nullopt},
      {"", std::nullopt},
      {"story.gam", "story.gam"},                            // already a game file: the same name
      {"C:\\\xE8\xE3\xF0\xFB\\\xF1\xEA\xE0\xE7\xEA\xE0.txt",  // Cyrillic bytes of code page 1251
       "C:\\\xE8\xE3\xF0\xFB\\\xF1\xEA\xE0\xE7\xEA\xE0.gam"},
      {"C:\\\xE8\xE3\xF0", "C:\\gam"},                       // bytes, not letters, are counted
  };
  for (const auto& c : cases) EXPECT_EQ(ProposedOutputName(c.source), c.output) << c.source;
}

}  // namespace
