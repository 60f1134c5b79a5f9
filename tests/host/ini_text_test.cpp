#include "portable/ini_text.h"

#include <gtest/gtest.h>

#include <string>

#include "portable/exception.h"
#include "portable/utf.h"

namespace {

// "Секрет", as a user types it, in code page 1251 and in UTF-8.
const std::string kSecretCp1251 = "\xD1\xE5\xEA\xF0\xE5\xF2";
const std::string kSecretUtf8 = "\xD0\xA1\xD0\xB5\xD0\xBA\xD1\x80\xD0\xB5\xD1\x82";

// The bytes of a file saved in the encoding, given its text in the file's own form (code-page bytes
// for Ansi, UTF-8 otherwise).
std::string Saved(TTextEncoding encoding, const std::string& text) {
  const bool bigEndian = encoding == TTextEncoding::Utf16BeWithMark;
  switch (encoding) {
    case TTextEncoding::Ansi:
    case TTextEncoding::Utf8:
      return text;
    case TTextEncoding::Utf8WithMark:
      return "\xEF\xBB\xBF" + text;
    case TTextEncoding::Utf16LeWithMark:
    case TTextEncoding::Utf16BeWithMark:
      break;
  }
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  const std::u16string units = Utf16FromWtf8(text).value();
  for (const char16_t unit : units) {
    const char pair[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    bytes += bigEndian ? std::string{pair[1], pair[0]} : std::string{pair[0], pair[1]};
  }
  return bytes;
}

std::string Printed(const std::string& bytes) { return testing::PrintToString(bytes); }

// A password typed in Notepad, and the language the program wrote, in every way Notepad saves.
const struct {
  TTextEncoding encoding;
  std::string password;  // in the file's own form
} kSavedWays[] = {
    {TTextEncoding::Ansi, kSecretCp1251},
    {TTextEncoding::Utf8, kSecretUtf8},
    {TTextEncoding::Utf8WithMark, kSecretUtf8},
    {TTextEncoding::Utf16LeWithMark, kSecretUtf8},
    {TTextEncoding::Utf16BeWithMark, kSecretUtf8},
};

std::string Settings(const std::string& password, const std::string& lang) {
  return "[plotwright]\r\npassword=" + password + "\r\nlang=" + lang + "\r\n";
}

TEST(IniText, ReadsTheCharactersTheUserTypedInEveryEncoding) {
  for (const auto& way : kSavedWays) {
    const std::string bytes = Saved(way.encoding, Settings(way.password, "es"));
    const TIniText text(bytes);
    EXPECT_EQ(text.Encoding(), way.encoding) << Printed(bytes);
    EXPECT_EQ(text.Value("plotwright", "password"), way.password) << Printed(bytes);
    EXPECT_EQ(text.Value("plotwright", "lang"), "es") << Printed(bytes);
    EXPECT_EQ(text.Value("plotwright", "missing"), std::nullopt) << Printed(bytes);
    EXPECT_EQ(text.Bytes(), bytes);
  }
}

TEST(IniText, FindsValuesAsTheProfileFunctionsDo) {
  const std::string longValue(5000, 'x');
  const struct {
    std::string text;
    std::optional<std::string> lang;  // of section plotwright
  } cases[] = {
      {"[plotwright]\r\nlang=es\r\n", "es"},
      {"[PlotWright]\r\nLANG=es\r\n", "es"},                          // names match in any case
      {" \t[ plotwright \t] \t\r\n \tlang \t= \tes \t\r\n", "es"},   // blanks around everything
      {"[plotwright]\nlang=es", "es"},                                 // LF, no last line end
      {"[plotwright]\rlang=es\r", "es"},                               // CR alone
      {"[plotwright]\r\r\n\n\rlang=es", "es"},
      {"[plotwright]\r\nlang=\r\n", ""},                               // present and empty
      {"[plotwright]\r\nlang= \t\r\n", ""},
      {"[plotwright]\r\nlang=\"es\"\r\n", "es"},                       // one pair of quotes goes
      {"[plotwright]\r\nlang='es'\r\n", "es"},
      {"[plotwright]\r\nlang=\"\"\r\n", ""},
      {"[plotwright]\r\nlang='\"es\"'\r\n", "\"es\""},
      {"[plotwright]\r\nlang=\"es'\r\n", "\"es'"},                     // quotes that differ stay
      {"[plotwright]\r\nlang=\"\r\n", "\""},                           // one quote is no pair
      {"[plotwright]\r\nlang=\"e\"s\r\n", "\"e\"s"},
      {"[plotwright]\r\nlang=a=b\r\n", "a=b"},                         // the first = splits
      {"[plotwright]\r\nlang=es ; note\r\n", "es ; note"},             // no comment after a value
      {"[plotwright]\r\nlang=" + longValue + "\r\n", longValue},       // whole, however long
      {"[plotwright]\r\n;lang=ru\r\n  ; lang=ru\r\nlang=es\r\n", "es"},  // comments
      {"[plotwright]\r\n;lang=ru\r\n", std::nullopt},
      {"[plotwright]\r\nlang=es\r\nlang=ru\r\n", "es"},                // the first key wins
      {"[plotwright]\r\nlang\r\nlang=es\r\n", std::nullopt},           // ... even one without =
      {"[plotwright]\r\nlanguage=ru\r\nlang=es\r\n", "es"},
      {"[plotwright]\r\nlang=es\r\n[plotwright]\r\nlang=ru\r\n", "es"},  // the first section wins
      {"[plotwright]\r\n[PLOTWRIGHT]\r\nlang=es\r\n", std::nullopt},   // ... even an empty one
      {"[plotwright] ; note\r\nlang=es\r\n", "es"},                    // after ] anything goes
      {"[plot]wright]\r\nlang=es\r\n", std::nullopt},                  // the last ] closes the name
      {"[plotwright\r\nlang=es\r\n", std::nullopt},                    // no ], no section
      {"[other]\r\nlang=es\r\n", std::nullopt},
      {"[plotwrights]\r\nlang=es\r\n", std::nullopt},
      {"lang=es\r\n[plotwright]\r\n", std::nullopt},                   // before the first section
      {"lang=es\r\n", std::nullopt},
      {"[plotwright]", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TIniText(c.text).Value("plotwright", "lang"), c.lang) << Printed(c.text);
  EXPECT_EQ(TIniText("[plot]wright]\r\nlang=es\r\n").Value("plot]wright", "lang"), "es");
}

TEST(IniText, ToldEncodingAsEditorsTellIt) {
  const struct {
    std::string bytes;
    TTextEncoding encoding;
  } cases[] = {
      {"", TTextEncoding::Ansi},
      {"[plotwright]\r\nlang=ru\r\n", TTextEncoding::Ansi},            // plain ASCII
      {"password=" + kSecretCp1251, TTextEncoding::Ansi},
      {"password=" + kSecretUtf8, TTextEncoding::Utf8},
      {"password=\xC0\x80", TTextEncoding::Ansi},                     // overlong
      {"password=\xED\xA0\x80", TTextEncoding::Ansi},                 // a surrogate
      {"password=\xF4\x90\x80\x80", TTextEncoding::Ansi},             // above U+10FFFF
      {"password=" + kSecretUtf8.substr(0, 11), TTextEncoding::Ansi},  // cut short
      {"\xEF\xBB\xBF", TTextEncoding::Utf8WithMark},
      {"\xEF\xBB\xBF" "password=" + kSecretCp1251, TTextEncoding::Utf8WithMark},  // the mark decides
      {"\xEF\xBB", TTextEncoding::Ansi},
      {"\xFF\xFE", TTextEncoding::Utf16LeWithMark},
      {"\xFE\xFF", TTextEncoding::Utf16BeWithMark},
      {"\xFF\xFE\x00", TTextEncoding::Utf16LeWithMark},
      {"\xFF", TTextEncoding::Ansi},
      // "Её" ("her") in code page 1251 is C5 B8, which is also UTF-8 (U+0178): without a mark such a
      // file reads as UTF-8, as editors read it.
      {"password=\xC5\xB8", TTextEncoding::Utf8},
  };
  for (const auto& c : cases) {
    const TIniText text(c.bytes);
    EXPECT_EQ(text.Encoding(), c.encoding) << Printed(c.bytes);
    EXPECT_EQ(text.Bytes(), c.bytes);
  }
}

TEST(IniText, WritesAsTheProfileFunctionsWrite) {
  const struct {
    std::string before;
    std::string after;  // lang=ru written
  } cases[] = {
      {"", "[plotwright]\r\nlang=ru\r\n"},                                                  // a new file
      {"[PlotWright]\r\nLANG=es\r\n", "[PlotWright]\r\nLANG=ru\r\n"},                       // as spelled
      {"[plotwright]\r\npassword=Setting\r\n", "[plotwright]\r\npassword=Setting\r\nlang=ru\r\n"},
      {"[plotwright]\r\n \tlang = 'es' \t\r\nx=1\r\n", "[plotwright]\r\nlang=ru\r\nx=1\r\n"},
      {"[plotwright]\r\nlang\r\n", "[plotwright]\r\nlang=ru\r\n"},
      {"[plotwright]\r\nlang=\r\n", "[plotwright]\r\nlang=ru\r\n"},
      // Each line keeps its own end; new lines take the file's first.
      {"[plotwright]\nlang=es\r\nx=1\r", "[plotwright]\nlang=ru\r\nx=1\r"},
      {"[plotwright]\r\nlang=es", "[plotwright]\r\nlang=ru"},
      {"[plotwright]\npassword=x", "[plotwright]\npassword=x\nlang=ru\n"},
      {"[plotwright]\rpassword=x\r", "[plotwright]\rpassword=x\rlang=ru\r"},
      {"[plotwright]", "[plotwright]\r\nlang=ru\r\n"},
      // A new key follows the section's last line that is not blank, a comment too.
      {"[plotwright]\r\npassword=x\r\n\r\n[other]\r\ny=2\r\n",
       "[plotwright]\r\npassword=x\r\nlang=ru\r\n\r\n[other]\r\ny=2\r\n"},
      {"[plotwright]\r\n; note\r\n \r\n", "[plotwright]\r\n; note\r\nlang=ru\r\n \r\n"},
      {"[plotwright]\n\n[other]\n", "[plotwright]\nlang=ru\n\n[other]\n"},
      // Only the first section of the name is written.
      {"[plotwright]\r\n[plotwright]\r\nlang=es\r\n", "[plotwright]\r\nlang=ru\r\n[plotwright]\r\nlang=es\r\n"},
      // A missing section goes at the end, after a line end, without a blank line.
      {"[other]\r\nx=1\r\n", "[other]\r\nx=1\r\n[plotwright]\r\nlang=ru\r\n"},
      {"[other]\r\nx=1\r\n\r\n", "[other]\r\nx=1\r\n\r\n[plotwright]\r\nlang=ru\r\n"},
      {"[other]\nx=1", "[other]\nx=1\n[plotwright]\nlang=ru\n"},
      {"lang=es", "lang=es\r\n[plotwright]\r\nlang=ru\r\n"},
      {"[plotwright\rlang=es\r", "[plotwright\rlang=es\r[plotwright]\rlang=ru\r"},
  };
  for (const auto& c : cases) {
    TIniText text(c.before);
    text.SetValue("plotwright", "lang", "ru");
    EXPECT_EQ(text.Bytes(), c.after) << Printed(c.before);
    EXPECT_EQ(text.Value("plotwright", "lang"), "ru") << Printed(c.before);
  }
}

TEST(IniText, WritingKeepsTheEncodingTheMarkAndTheOtherLines) {
  for (const auto& way : kSavedWays) {
    TIniText text(Saved(way.encoding, "; Notepad\r\n" + Settings(way.password, "es")));
    text.SetValue("plotwright", "lang", "ru");
    text.SetValue("other", "key", "value");
    EXPECT_EQ(text.Bytes(), Saved(way.encoding, "; Notepad\r\n" + Settings(way.password, "ru") +
                                                   "[other]\r\nkey=value\r\n"));
    // A value outside ASCII is written in the file's encoding too.
    text.SetValue("plotwright", "password", way.password + "2");
    EXPECT_EQ(text.Bytes(), Saved(way.encoding, "; Notepad\r\n" + Settings(way.password + "2", "ru") +
                                                   "[other]\r\nkey=value\r\n"));
    EXPECT_EQ(TIniText(text.Bytes()).Encoding(), way.encoding);
  }
}

TEST(IniText, Utf16KeepsWhatIsNoCharacter) {
  for (const TTextEncoding encoding : {TTextEncoding::Utf16LeWithMark, TTextEncoding::Utf16BeWithMark}) {
    // A surrogate standing alone is read as WTF-8 and written back as the same unit.
    const std::string loneSurrogate = "\xED\xA0\x80";
    const std::string bytes = Saved(encoding, Settings("a" + loneSurrogate, "es"));
    TIniText text(bytes);
    EXPECT_EQ(text.Bytes(), bytes);
    EXPECT_EQ(text.Value("plotwright", "password"), "a" + loneSurrogate);
    text.SetValue("plotwright", "lang", loneSurrogate);
    EXPECT_EQ(text.Bytes(), Saved(encoding, Settings("a" + loneSurrogate, loneSurrogate)));

    // A last byte left over from the units stays last.
    TIniText odd(bytes + "x");
    EXPECT_EQ(odd.Bytes(), bytes + "x");
    odd.SetValue("plotwright", "lang", "ru");
    EXPECT_EQ(odd.Bytes(), Saved(encoding, Settings("a" + loneSurrogate, "ru")) + "x");
  }
}

TEST(IniText, RefusesValuesThatTheEncodingCannotHold) {
  const struct {
    TTextEncoding encoding;
    std::string value;
  } cases[] = {
      {TTextEncoding::Utf8, kSecretCp1251},
      {TTextEncoding::Utf8WithMark, kSecretCp1251},
      {TTextEncoding::Utf8, "\xED\xA0\x80"},  // no surrogate in UTF-8
      {TTextEncoding::Utf16LeWithMark, kSecretCp1251},
      {TTextEncoding::Utf16BeWithMark, "\xED\xA0\x80\xED\xB0\x80"},  // a pair in two halves
  };
  for (const auto& c : cases) {
    const std::string bytes = Saved(c.encoding, Settings(kSecretUtf8, "es"));
    TIniText text(bytes);
    EXPECT_THROW(text.SetValue("plotwright", "lang", c.value), Exception) << Printed(c.value);
    EXPECT_EQ(text.Bytes(), bytes);
  }
  // A code-page file takes any bytes.
  TIniText text(Settings(kSecretCp1251, "es"));
  text.SetValue("plotwright", "lang", "\xED\xA0\x80\xFF");
  EXPECT_EQ(text.Bytes(), Settings(kSecretCp1251, "\xED\xA0\x80\xFF"));
}

}  // namespace
