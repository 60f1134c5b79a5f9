#include "portable/utf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf, Utf8IsStrict) {
  for (const std::string good : {"", "plain", "\xD0\xA1\xD0\xB5", "\xEF\xBB\xBF", "\xF0\x9F\x98\x80",
                                 "\xF4\x8F\xBF\xBF", "\xED\x9F\xBF", "\xEE\x80\x80", "\xC2\x80"})
    EXPECT_TRUE(IsUtf8(good)) << testing::PrintToString(good);
  for (const std::string bad : {
           "\x80", "\xBF",                      // a continuation byte alone
           "\xC0\x80", "\xC1\xBF",              // overlong forms of U+0000 and U+007F
           "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF",  // overlong three- and four-byte forms
           "\xED\xA0\x80", "\xED\xBF\xBF",      // surrogates
           "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xF8\x88\x80\x80\x80",  // above U+10FFFF
           "\xD0", "\xE2\x82", "\xF0\x9F\x98", "\xD0 ", "a\xE2\x82", "\xFF", "\xFE"})
    EXPECT_FALSE(IsUtf8(bad)) << testing::PrintToString(bad);
}

TEST(Utf, AnyUnitsComeBackWhole) {
  const struct {
    std::u16string units;
    std::string wtf8;
  } cases[] = {
      {u"", ""},
      {u"lang=es", "lang=es"},
      {u"\u0421\u0435\u043A\u0440\u0435\u0442", "\xD0\xA1\xD0\xB5\xD0\xBA\xD1\x80\xD0\xB5\xD1\x82"},
      {u"\xFEFF\xFFFF", "\xEF\xBB\xBF\xEF\xBF\xBF"},
      {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},                   // a pair is one character
      {u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
      {u"a\xD800" "b", "a\xED\xA0\x80" "b"},                   // lone surrogates keep their own forms
      {u"\xDC00\xD800", "\xED\xB0\x80\xED\xA0\x80"},           // a trail before a lead is no pair
      {u"\xD800\xD800\xDC00", "\xED\xA0\x80\xF0\x90\x80\x80"},
      {u"\xDFFF", "\xED\xBF\xBF"},
      {std::u16string(1, u'\0'), std::string(1, '\0')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Wtf8FromUtf16(c.units), c.wtf8) << testing::PrintToString(c.wtf8);
    EXPECT_EQ(Utf16FromWtf8(c.wtf8), c.units) << testing::PrintToString(c.wtf8);
  }
}

TEST(Utf, Wtf8IsUtf8WithLoneSurrogatesOnly) {
  for (const std::string bad : {"\xC0\x80", "\xE0\x9F\xBF", "\xF4\x90\x80\x80", "\xD0", "\x80", "\xFF",
                                "\xED\xA0\x80\xED\xB0\x80",  // a pair has a four-byte form of its own
                                "\xED\xAF\xBF\xED\xBF\xBF"})
    EXPECT_EQ(Utf16FromWtf8(bad), std::nullopt) << testing::PrintToString(bad);
}

// Each stretch that begins no character becomes one replacement character, the longest that could
// still have begun one; the text goes on after it.
TEST(Utf, BrokenUtf8ShowsAsReplacementCharacters) {
  const struct {
    std::string bytes;
    std::u16string units;
  } cases[] = {
      {"\xD0\xA1\xF0\x9F\x98\x80", u"\u0421\xD83D\xDE00"},
      {"a\x80" "b", u"a\xFFFD" "b"},
      {"\xD0" "a", u"\xFFFD" "a"},                       // cut short
      {"\xE2\x82" "a", u"\xFFFD" "a"},                  // one for the whole stretch
      {"\xF0\x9F\x98", u"\xFFFD"},
      {"\xC0\x80", u"\xFFFD\xFFFD"},                   // C0 begins nothing
      {"\xE0\x80\x80", u"\xFFFD\xFFFD\xFFFD"},          // overlong: shown at the second byte
      {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},          // a surrogate
      {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // above U+10FFFF
      {"\xD0\xD0\xA1", u"\xFFFD\u0421"},
      {"\xFF\xFE", u"\xFFFD\xFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16FromUtf8(c.bytes), c.units) << testing::PrintToString(c.bytes);
}

TEST(Utf, LoneSurrogatesShowAsReplacementCharacters) {
  EXPECT_EQ(WithoutLoneSurrogates(u"a\xD83D\xDE00" "b"), u"a\xD83D\xDE00" "b");
  EXPECT_EQ(WithoutLoneSurrogates(u"\xD800" "a\xDC00\xD800"), u"\xFFFD" "a\xFFFD\xFFFD");
  EXPECT_EQ(WithoutLoneSurrogates(u"\xDC00\xD800\xDC00"), u"\xFFFD\xD800\xDC00");
}

}  // namespace
