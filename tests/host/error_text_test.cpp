#include "portable/error_text.h"
#include "portable/hex_number.h"

#include <gtest/gtest.h>

namespace {

TEST(WithFullStop, EndsOnlyTextsLeftOpen) {
  const struct {
    std::string message;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"File not found", "File not found."},
      {"I/O error 32", "I/O error 32."},
      {"done.", "done."},
      {"(x)", "(x)"},          // ')' sorts below '.'
      {"a,", "a,"},            // so does ','
      {"a/", "a/."},           // '/' sorts just above '.'
      {"\xCE\xF8\xE8\xE1\xEA\xE0", "\xCE\xF8\xE8\xE1\xEA\xE0."},  // a Cyrillic letter, a byte above 127
  };
  for (const auto& c : cases) EXPECT_EQ(WithFullStop(c.message), c.shown) << c.message;
}

// The file dialog's error codes, as the system's documentation writes them.
TEST(HexNumber, PadsToTheDigitsAndGrowsPastThem) {
  const struct {
    unsigned long value;
    int digits;
    std::string text;
  } cases[] = {
      {0, 4, "0x0000"}, {0x3002, 4, "0x3002"}, {0xFFFF, 4, "0xFFFF"}, {0x1ABCD, 4, "0x1ABCD"}, {0xBEEF, 0, "0xBEEF"},
  };
  for (const auto& c : cases) EXPECT_EQ(HexNumber(c.value, c.digits), c.text) << c.value;
}

}  // namespace
