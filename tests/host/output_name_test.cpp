#include "convert/output_name.h"

#include <gtest/gtest.h>

namespace {

TEST(ProposedOutputName, OverwritesTheLastThreeCharactersOfPathsLongerThanFive) {
  const struct {
    std::wstring source;
    std::optional<std::wstring> output;
  } cases[] = {
      {L"C:\\games\\story.txt", L"C:\\games\\story.gam"},
      {L"C:\\games\\story.text", L"C:\\games\\story.tgam"},  // no dot is looked for
      {L"C:\\README", L"C:\\REAgam"},
      {L"C:\\abc", L"C:\\gam"},                                // six characters: the shortest that changes
      {L"C:\\ab", std::nullopt},                              // five: the output box is left alone
      {L"a.gam", std::nullopt},
      {L"", std::nullopt},
      {L"story.gam", L"story.gam"},                            // already a game file: the same name
      {L"C:\\игры\\сказка.txt", L"C:\\игры\\сказка.gam"},
      {L"C:\\игр", L"C:\\gam"},                              // letters, not bytes, are counted
      {L"C:\\遊戯\\物語表", L"C:\\遊戯\\gam"},                 // double-byte letters in code page 932
      {L"D:\\Café łü\\story.txt", L"D:\\Café łü\\story.gam"},  // letters the code page may lack
      {L"D:\\łü", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ProposedOutputName(c.source), c.output) << c.source;
}

}  // namespace
