#include "convert/command_line.h"

#include <gtest/gtest.h>

#include <random>

#include "argv_split.h"

namespace {

using TArgs = std::vector<std::string>;

// The converter's whole command line: its path, then the arguments.
std::string CommandLine(const std::string& converter, const TConversionRequest& request) {
  return QuoteArgument(converter) + ConverterArguments(request);
}

TArgs ExpectedArguments(const std::string& converter, const TConversionRequest& request) {
  TArgs expected = {converter, request.source, request.output};
  if (request.unicode) expected.push_back("U");
  expected.push_back("p" + request.password);
  return expected;
}

TEST(ConverterArguments, HasTheArgumentsInOrderEachQuoted) {
  EXPECT_EQ(CommandLine("C:\\p\\plotc.exe", {"a.txt", "a.gam", false, "Zq"}),
            R"("C:\p\plotc.exe" "a.txt" "a.gam" "pZq")");
  EXPECT_EQ(CommandLine("C:\\p\\plotc.exe", {"a.txt", "a.gam", true, "Zq"}),
            R"("C:\p\plotc.exe" "a.txt" "a.gam" U "pZq")");
}

TEST(ConverterArguments, EveryArgumentComesBackWholeFromHostileInput) {
  const struct {
    std::string converter;
    TConversionRequest request;
  } cases[] = {
      {"C:\\Program Files\\Plot wright\\plotc.exe", {"C:\\My Games\\a story.txt", "D:\\out dir\\a.gam", false, "Zq"}},
      {"C:\\p\\plotc.exe", {"say \"hi\".txt", "\"quoted\"", true, "pass word"}},
      {"C:\\p\\plotc.exe", {"ends with backslash\\", "two at the end\\\\", false, "\\"}},
      {"C:\\p\\plotc.exe", {"back\\\"quote", "three\\\\\\\"quote", true, "\\\\\""}},
      {"C:\\p\\plotc.exe", {"tab\there", "  leading and trailing  ", false, ""}},
      {"C:\\p\\plotc.exe", {"\xCF\xF0\xE8\xE2\xE5\xF2.txt", "\"", true, "\"\""}},
      {"C:\\p\\plotc.exe", {"U", "p", false, " "}},
  };
  for (const auto& [converter, request] : cases) {
    const std::string commandLine = CommandLine(converter, request);
    EXPECT_EQ(SplitCommandLine(commandLine), ExpectedArguments(converter, request)) << commandLine;
  }
}

TEST(ConverterArguments, RandomInputRoundTrips) {
  std::mt19937 random(20261214);
  const std::string alphabet = "ab \t\"\\\\\\\xE9";
  auto randomText = [&](std::size_t maxLength) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, maxLength)(random), ' ');
    for (char& c : text) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string converter = "C:\\a b\\plotc.exe";
    const TConversionRequest request = {randomText(12), randomText(12), i % 2 == 0, randomText(8)};
    const std::string commandLine = CommandLine(converter, request);
    ASSERT_EQ(SplitCommandLine(commandLine), ExpectedArguments(converter, request)) << commandLine;
  }
}

}  // namespace
