#include "portable/text_reader.h"

#include <gtest/gtest.h>

#include "memory_file.h"
#include "portable/in_out_error.h"

namespace {

// The next line's pieces, joined.
std::string ReadLine(TTextReader& reader) {
  std::string line;
  reader.ReadLine([&](std::string_view piece, std::size_t) { line += piece; });
  return line;
}

std::vector<std::string> ReadLines(const std::string& bytes, std::size_t count, std::size_t bufferSize,
                                   std::size_t fileSize) {
  TTextReader reader(MemoryFile(bytes), bufferSize, fileSize);
  std::vector<std::string> lines(count);
  for (std::string& line : lines) line = ReadLine(reader);
  return lines;
}

TEST(TextReader, SplitsLinesByTheRunTimeLibrarysRules) {
  const std::string longLine(100000, 'x');
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\nc", {"a", "b", "c", ""}},                     // CR LF or LF; the last needs no end
      {"a\r\n", {"a", "", ""}},                               // past the end every line is empty
      {"", {"", ""}},
      {"a\rb\r\rc\n", {"abc", ""}},                           // a lone CR is left out
      {"a\r\r\nb", {"a", "b"}},
      {"a\r", {"a", ""}},
      {"\n\r\n\n", {"", "", "", ""}},
      {"ab\x1A" "cd\r\nef", {"ab", "ef"}},                    // 0x1A ends its line's text
      {"\x1A\x1A\nx\x1A", {"", "x", ""}},
      {"\xEF\xBB\xBF" "first\n", {"\xEF\xBB\xBF" "first"}},  // a byte-order mark is text
      {"\xD4\xE0\xE9\xEB\t \n", {"\xD4\xE0\xE9\xEB\t "}},     // nothing is trimmed
      {longLine + "\r\n" + longLine, {longLine, longLine}},
  };
  // Small buffers split CR LF and every other sequence across refills. The file's size, told or
  // not, right or wrong (the file changed since), changes nothing.
  for (const std::size_t bufferSize : {1, 2, 3, 4096})
    for (const auto& c : cases)
      for (const std::size_t fileSize : {std::size_t{0}, c.bytes.size(), c.bytes.size() / 3, c.bytes.size() * 3 + 1})
        EXPECT_EQ(ReadLines(c.bytes, c.lines.size(), bufferSize, fileSize), c.lines)
            << "buffer " << bufferSize << ", size told " << fileSize << ", bytes "
            << testing::PrintToString(c.bytes.substr(0, 40));
}

// A read that fails on a later refill, after part of a line has arrived, ends the line's reading
// with the failure: the part that arrived is never taken for the whole line.
TEST(TextReader, ReadFailureAfterAPartialLineKeepsNothingOfIt) {
  const std::string bytes = "first\r\npart of the second";
  std::size_t refills = 0;
  TTextReader reader(
      [&, file = MemoryFile(bytes)](char* buffer, std::size_t size) mutable {
        if (++refills > 2) throw EInOutError(32);
        return file(buffer, size);
      },
      8);
  EXPECT_EQ(ReadLine(reader), "first");
  std::string line = "untouched";
  EXPECT_THROW(line = ReadLine(reader), EInOutError);
  EXPECT_EQ(line, "untouched");
  EXPECT_EQ(refills, 3u) << "the failure did not come after part of the second line";
}

TEST(InOutError, TextFollowsTheErrorNumber) {
  const std::pair<unsigned long, std::string> cases[] = {
      {2, "File not found"},       {3, "Invalid filename"},   {4, "Too many open files"},
      {5, "File access denied"},   {32, "I/O error 32"},      {0, "I/O error 0"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(EInOutError(number).what(), text);
}

}  // namespace
