#include "lang/lang_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "memory_file.h"
#include "portable/text_encoding.h"
#include "portable/utf.h"

namespace {

// Code page 1251 as the system reads it, enough for the tests: Cyrillic letters, and Latin-1 for
// the rest.
wchar_t FromCp1251(unsigned char byte) {
  if (byte >= 0xC0) return static_cast<wchar_t>(0x0410 + byte - 0xC0);
  if (byte == 0xA8) return L'Ё';
  if (byte == 0xB8) return L'ё';
  return byte;
}

std::wstring DecodeCp1251(const std::string& bytes) {
  std::wstring text;
  for (const char byte : bytes) text += FromCp1251(static_cast<unsigned char>(byte));
  return text;
}

std::string EncodeCp1251(const std::u16string& text) {
  std::string bytes;
  for (const char16_t c : text) {
    int byte = 0;
    while (byte < 256 && FromCp1251(static_cast<unsigned char>(byte)) != static_cast<wchar_t>(c)) ++byte;
    EXPECT_LT(byte, 256) << "no code page 1251 byte for U+" << std::hex << static_cast<int>(c);
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string Saved(TTextEncoding encoding, const std::u16string& text) {
  switch (encoding) {
    case TTextEncoding::Ansi:
      return EncodeCp1251(text);
    case TTextEncoding::Utf8:
    case TTextEncoding::Utf8WithMark:
      return std::string(MarkOf(encoding)) + Wtf8FromUtf16(text);
    case TTextEncoding::Utf16LeWithMark:
    case TTextEncoding::Utf16BeWithMark:
      return std::string(MarkOf(encoding)) + BytesOf(text, encoding == TTextEncoding::Utf16BeWithMark);
  }
  return {};
}

// Reads through the buffer size given, from a file that gives at most readLimit bytes a read.
TLangTable::TEntries EntriesOf(const std::string& bytes, std::size_t bufferSize = TTextReader::kDefaultBufferSize,
                               std::size_t readLimit = SIZE_MAX) {
  const TTextReader::TReadFunction file = MemoryFile(bytes);
  const TLangTable table = ReadLangTable(
      [&](char* buffer, std::size_t size) { return file(buffer, std::min(size, readLimit)); }, bytes.size(),
      DecodeCp1251, bufferSize);
  TLangTable::TEntries entries;
  for (std::size_t i = 0; i < leCount; ++i) entries[i] = table[static_cast<TLangEntry>(i)];
  return entries;
}

TLangTable::TEntries Entries(std::initializer_list<std::wstring> leading) {
  TLangTable::TEntries entries;
  std::copy(leading.begin(), leading.end(), entries.begin());
  return entries;
}

std::u16string Lines(int count) {
  std::u16string text;
  for (int line = 1; line <= count; ++line) text += u"строка " + std::u16string(1, u'0' + line % 10) + u"\r\n";
  return text;
}

// Every line rule gives the same entries in every encoding a user's editor saves, read through
// buffers and reads of any size, so that a line end, a letter, a surrogate pair or the mark may
// fall across their edges.
TEST(LangFile, LineRulesHoldInEveryEncoding) {
  const std::u16string longLine(5000, u'ж');
  const struct {
    const char* rule;
    std::u16string text;
    TLangTable::TEntries entries;
  } cases[] = {
      {"CR LF", u"Текстовый файл:\r\nФайл игры:\r\n", Entries({L"Текстовый файл:", L"Файл игры:"})},
      {"LF", u"Текстовый файл:\nФайл игры:", Entries({L"Текстовый файл:", L"Файл игры:"})},
      {"lone CR left out", u"Тек\rст\r\r\nигра\r", Entries({L"Текст", L"игра"})},
      {"0x1A ends its line's text", u"Обзор\x1A...\r\nГотово\x1A", Entries({L"Обзор", L"Готово"})},
      {"empty lines", u"\n\r\nтри", Entries({L"", L"", L"три"})},
      {"fewer than eleven lines", u"один", Entries({L"один"})},
      {"lines after the eleventh ignored", Lines(13),
       Entries({L"строка 1", L"строка 2", L"строка 3", L"строка 4", L"строка 5", L"строка 6", L"строка 7",
                L"строка 8", L"строка 9", L"строка 0", L"строка 1"})},
      {"a long line", longLine + u"\r\nё", Entries({std::wstring(5000, L'ж'), L"ё"})},
  };
  for (const TTextEncoding encoding : {TTextEncoding::Ansi, TTextEncoding::Utf8, TTextEncoding::Utf8WithMark,
                                       TTextEncoding::Utf16LeWithMark, TTextEncoding::Utf16BeWithMark})
    for (const auto& c : cases) {
      const std::string bytes = Saved(encoding, c.text);
      for (const std::size_t bufferSize : {1, 2, 3, 4096})
        for (const std::size_t readLimit : {std::size_t{1}, std::size_t{3}, SIZE_MAX})
          EXPECT_EQ(EntriesOf(bytes, bufferSize, readLimit), c.entries)
              << c.rule << ", encoding " << static_cast<int>(encoding) << ", buffer " << bufferSize << ", reads of "
              << readLimit;
    }
  // A letter beyond U+FFFF is a surrogate pair in UTF-16 and four bytes in UTF-8.
  for (const TTextEncoding encoding :
       {TTextEncoding::Utf8, TTextEncoding::Utf8WithMark, TTextEncoding::Utf16LeWithMark, TTextEncoding::Utf16BeWithMark})
    for (const std::size_t bufferSize : {1, 2, 3, 4096})
      EXPECT_EQ(EntriesOf(Saved(encoding, u"a\xD83D\xDE00\r\n\xD83D\xDE00"), bufferSize, 1),
                Entries({L"a\xD83D\xDE00", L"\xD83D\xDE00"}))
          << "encoding " << static_cast<int>(encoding) << ", buffer " << bufferSize;
}

// What the encoding does not allow shows as the replacement character, never as a cut text; bytes
// that are not UTF-8 and carry no mark are the code page's, as such a file always was.
TEST(LangFile, WhatTheEncodingDoesNotAllowShowsAsTheReplacementCharacter) {
  const struct {
    const char* what;
    std::string bytes;
    TLangTable::TEntries entries;
  } cases[] = {
      {"broken UTF-8 after a mark", "\xEF\xBB\xBF" "\xD0\xA1\xD0\r\nb\xFF", Entries({L"С\xFFFD", L"b\xFFFD"})},
      {"broken UTF-8 without a mark is the code page's", "\xD1\xEE\xF0\xF2\r\n", Entries({L"Сорт"})},
      {"UTF-8 in a later line makes all lines UTF-8", "plain\n\xD0\xA1", Entries({L"plain", L"С"})},
      {"a later line that is no UTF-8 makes all lines the code page's", "\xD0\xA1\r\nplain\r\n\xFF",
       Entries({L"Р\u00A1", L"plain", L"я"})},
      {"a line that stops being UTF-8 is the code page's", "\xD0\xA1\xD0\xA1\xFF", Entries({L"Р\u00A1Р\u00A1я"})},
      {"UTF-16 with a lone surrogate", std::string("\xFF\xFE" "a\0\x00\xD8" "b\0", 8), Entries({L"a\xFFFD" "b"})},
      {"UTF-16 of odd length", std::string("\xFF\xFE" "a\0\n\0b", 7), Entries({L"a", L"\xFFFD"})},
      {"UTF-16 zero units are text", std::string("\xFF\xFE" "a\0\0\0b\0", 8), Entries({std::wstring(L"a\0b", 3)})},
      {"a mark alone", "\xEF\xBB\xBF", Entries({})},
      {"a mark is text only once", "\xEF\xBB\xBF\xEF\xBB\xBF" "x", Entries({L"\xFEFF" "x"})},
      {"empty file", "", Entries({})},
  };
  for (const auto& c : cases)
    for (const std::size_t readLimit : {std::size_t{1}, SIZE_MAX})
      EXPECT_EQ(EntriesOf(c.bytes, 4096, readLimit), c.entries) << c.what << ", reads of " << readLimit;
}

// A long line in the code page is decoded as it is read, never held whole as bytes beside its text:
// in steps that each end at a byte below 0x40, which no code page makes half of a pair; a line
// without one is decoded whole at its end.
TEST(LangFile, LongCodePageLineIsDecodedInStepsThatKeepEachPairWhole) {
  // A double-byte code page in which 0x95 starts a pair: 95 5C is one letter, though 5C alone is
  // the backslash.
  std::size_t mostDecodedAtOnce = 0;
  const TAnsiDecoder decodeDoubleByte = [&](const std::string& bytes) {
    mostDecodedAtOnce = std::max(mostDecodedAtOnce, bytes.size());
    std::wstring text;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] != '\x95')
        text += static_cast<wchar_t>(bytes[i]);
      else
        text += ++i < bytes.size() ? L'表' : L'\xFFFD';
    return text;
  };
  std::string word;  // 500 letters
  for (int i = 0; i < 500; ++i) word += "\x95\x5C";
  std::string spaced, unspaced;
  std::wstring spacedText, unspacedText;
  for (int i = 0; i < 300; ++i) {
    spaced += word + " ";
    spacedText += std::wstring(500, L'表') + L" ";
  }
  for (int i = 0; i < 100; ++i) {
    unspaced += word;
    unspacedText += std::wstring(500, L'表');
  }
  const std::string bytes = spaced + "\r\n" + unspaced;
  for (const std::size_t readLimit : {std::size_t{7}, SIZE_MAX}) {
    mostDecodedAtOnce = 0;
    const TTextReader::TReadFunction file = MemoryFile(bytes);
    const TLangTable table = ReadLangTable(
        [&](char* buffer, std::size_t size) { return file(buffer, std::min(size, readLimit)); }, bytes.size(),
        decodeDoubleByte);
    EXPECT_EQ(table[leSourceCaption], spacedText) << "reads of " << readLimit;
    EXPECT_EQ(table[leOutputCaption], unspacedText) << "reads of " << readLimit;
    EXPECT_LE(mostDecodedAtOnce, unspaced.size()) << "reads of " << readLimit;
  }
}

// A user's own file in the code page reads exactly as it always has.
TEST(LangFile, CodePageFileReadsAsBefore) {
  const std::string bytes = "\xD2\xE5\xEA\xF1\xF2\r\n\xC8\xE3\xF0\xE0 & \xE8\xE3\xF0\xE0";
  EXPECT_EQ(EntriesOf(bytes), Entries({L"Текст", L"Игра & игра"}));
}

TEST(LangFile, CodesThatCouldLeaveTheProgramFolderNameNoFile) {
  // In code page 932 these letters end in the backslash's byte or the bar's: 表 95 5C, ソ 83 5C,
  // 能 94 5C, ポ 83 7C.
  for (const std::wstring code : {L"ru", L"es", L"", L"pt-BR", L"de.old", L"ру", L"表", L"ソ能", L"ポ"})
    EXPECT_TRUE(IsPlainLangCode(code)) << code;
  for (const std::wstring code :
       {L"..\\ru", L"../ru", L"C:ru", L"r*", L"r?", L"\"ru\"", L"<", L">", L"|", L"r\tu", L"\x01", L"表\\ru"})
    EXPECT_FALSE(IsPlainLangCode(code)) << code;
}

TEST(LangFile, NotFoundMessageNamesTheCodeInItsOwnLetters) {
  EXPECT_EQ(LangFileNotFoundMessage(L"de"), L"Файл \"de.lng\" не найден.");
  EXPECT_EQ(LangFileNotFoundMessage(L""), L"Файл \".lng\" не найден.");
  EXPECT_EQ(LangFileNotFoundMessage(L"日本"), L"Файл \"日本.lng\" не найден.");
}

// The files installed with the program are UTF-8 with a mark, and give every entry a text.
TEST(LangFile, ShippedFilesAreUtf8AndFillEveryEntry) {
  for (const char* name : {"ru.lng", "es.lng"}) {
    std::ifstream file(std::string(PLOTWRIGHT_DATA_DIR) + "/" + name, std::ios::binary);
    ASSERT_TRUE(file) << name;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(MarkedEncoding(bytes.str()), TTextEncoding::Utf8WithMark) << name;
    EXPECT_TRUE(IsUtf8(bytes.str())) << name;
    const TLangTable::TEntries entries = EntriesOf(bytes.str());
    for (std::size_t i = 0; i < leCount; ++i) EXPECT_NE(entries[i], L"") << name << " " << i;
  }
}

}  // namespace
