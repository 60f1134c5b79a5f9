#include "portable/argument_split.h"

#include <gtest/gtest.h>

namespace {

using TArgs = std::vector<std::wstring>;

// Command lines as the shell makes them for a file opened with the program, and as people type them.
TEST(SplitCommandLine, GivesTheArgumentsAsTheShellSplitsThem) {
  const struct {
    std::wstring line;
    TArgs arguments;
  } cases[] = {
      {L"plotwright.exe", {L"plotwright.exe"}},
      {L"\"C:\\Program Files\\plotwright.exe\"", {L"C:\\Program Files\\plotwright.exe"}},
      // The program name takes no escapes, and a quote ends it.
      {L"\"C:\\odd\\\"plotwright.exe x", {L"C:\\odd\\", L"plotwright.exe", L"x"}},
      {L"p.exe C:\\games\\story.txt", {L"p.exe", L"C:\\games\\story.txt"}},
      {L"p.exe \"C:\\my games\\story.txt\"", {L"p.exe", L"C:\\my games\\story.txt"}},
      {L"p.exe C:\\my games\\story.txt", {L"p.exe", L"C:\\my", L"games\\story.txt"}},
      {L"p.exe C:\\my\" \"games\\story.txt", {L"p.exe", L"C:\\my games\\story.txt"}},
      {L"p.exe \"\\\\server\\share\\сказка.txt\"", {L"p.exe", L"\\\\server\\share\\сказка.txt"}},
      {L"p.exe \t story.txt \t ", {L"p.exe", L"story.txt"}},
      {L"p.exe \"\"", {L"p.exe", L""}},
      {L"p.exe a b", {L"p.exe", L"a", L"b"}},
      // Backslashes count only before a quote: 2n give n and a quote, 2n + 1 give n and a literal one.
      {L"p.exe a\\\\\\\\\"b c\"", {L"p.exe", L"a\\\\b c"}},
      {L"p.exe a\\\\\\\"b", {L"p.exe", L"a\\\"b"}},
      {L"p.exe \"C:\\games\\\\\"", {L"p.exe", L"C:\\games\\"}},
      {L"p.exe \"C:\\games\\\" x", {L"p.exe", L"C:\\games\" x"}},
      // Of three quotes in a row, the third is a literal one.
      {L"p.exe \"a\"\"\"b\"", {L"p.exe", L"a\"b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << testing::PrintToString(c.line);
}

}  // namespace
