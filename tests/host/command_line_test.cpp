#include "convert/command_line.h"

#include <gtest/gtest.h>

#include <random>

#include "portable/argument_split.h"

namespace {

using TArgs = std::vector<std::wstring>;

TArgs ExpectedArguments(const std::wstring& converter, const TConversionRequest& request) {
  TArgs expected = {converter, request.source, request.output};
  if (request.unicode) expected.push_back(L"U");
  expected.push_back(L"p" + request.password);
  return expected;
}

TEST(ConverterCommandLine, HasTheArgumentsInOrderEachQuoted) {
  EXPECT_EQ(ConverterCommandLine(L"C:\\p\\plotc.exe", {L"a.txt", L"a.gam", false, L"Zq"}),
            LR"("C:\p\plotc.exe" "a.txt" "a.gam" "pZq")");
  EXPECT_EQ(ConverterCommandLine(L"C:\\p\\plotc.exe", {L"a.txt", L"a.gam", true, L"Zq"}),
            LR"("C:\p\plotc.exe" "a.txt" "a.gam" U "pZq")");
}

// Letters of double-byte code pages whose spelling there ends in 0x5C, the backslash's byte: 表 95 5C,
// ソ 83 5C and 能 94 5C in 932, 乗 81 5C in 936, 功 A5 5C in 950 (949 has none: no second byte there
// is 0x5C). Quoted as bytes, such a letter at the end of an argument is taken for a backslash before
// the closing quote.
TEST(ConverterCommandLine, EveryArgumentComesBackWholeFromHostileInput) {
  const struct {
    std::wstring converter;
    TConversionRequest request;
  } cases[] = {
      {L"C:\\Program Files\\Plot wright\\plotc.exe", {L"C:\\My Games\\a story.txt", L"D:\\out dir\\a.gam", false, L"Zq"}},
      {L"C:\\p\\plotc.exe", {L"say \"hi\".txt", L"\"quoted\"", true, L"pass word"}},
      {L"C:\\p\\plotc.exe", {L"ends with backslash\\", L"two at the end\\\\", false, L"\\"}},
      {L"C:\\p\\plotc.exe", {L"back\\\"quote", L"three\\\\\\\"quote", true, L"\\\\\""}},
      {L"C:\\p\\plotc.exe", {L"tab\there", L"  leading and trailing  ", false, L""}},
      {L"C:\\p\\plotc.exe", {L"Привет.txt", L"\"", true, L"\"\""}},
      {L"C:\\p\\plotc.exe", {L"U", L"p", false, L" "}},
      {L"C:\\p\\plotc.exe", {L"C:\\物語\\表", L"D:\\出力\\ゲーム表", false, L"表能"}},
      {L"C:\\表\\plotc.exe", {L"ソ", L"能\\", true, L"ソ\"能"}},
      {L"C:\\乗 功\\plotc.exe", {L"乗", L"功", false, L"乗\\\"功"}},
      {L"C:\\p\\plotc.exe", {L"表\\\\", L"\"表\"", true, L"功\\"}},
      {L"C:\\p\\plotc.exe", {L"表 能", L"乗\t功", false, L"能 "}},
  };
  for (const auto& [converter, request] : cases) {
    const std::wstring commandLine = ConverterCommandLine(converter, request);
    EXPECT_EQ(SplitCommandLine(commandLine), ExpectedArguments(converter, request)) << commandLine;
  }
}

TEST(ConverterCommandLine, RandomInputRoundTrips) {
  std::mt19937 random(20261214);
  const std::wstring alphabet = L"ab \t\"\\\\\\é表ソ能乗功";
  auto randomText = [&](std::size_t maxLength) {
    std::wstring text(std::uniform_int_distribution<std::size_t>(0, maxLength)(random), L' ');
    for (wchar_t& c : text) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::wstring converter = L"C:\\a b\\plotc.exe";
    const TConversionRequest request = {randomText(12), randomText(12), i % 2 == 0, randomText(8)};
    const std::wstring commandLine = ConverterCommandLine(converter, request);
    ASSERT_EQ(SplitCommandLine(commandLine), ExpectedArguments(converter, request)) << commandLine;
  }
}

}  // namespace
