#include "portable/error_text.h"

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

}  // namespace
