// Language files as users' editors save them: in the code page, in UTF-8 with a mark or without,
// in UTF-16 with a mark, or broken; with any line ends, 0x1A, fewer or more than eleven lines, and
// lines across the reader's buffer. Each file is read by the ru button of one running program, and
// every one of its eleven entries is read back where the user meets it: the captions, the
// converter-missing box, and the boxes of a press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/control_ids.h"
#include "driver.h"

namespace {

enum class TSaved { CodePage, Utf8, Utf8WithMark, Utf16WithMark };

// The text as the editor saves it; line ends and 0x1A are in the text already.
std::string Saved(TSaved saved, const std::wstring& text) {
  switch (saved) {
    case TSaved::CodePage:
      return ExactAnsi(text).value();
    case TSaved::Utf8:
      return Utf8FromWide(text);
    case TSaved::Utf8WithMark:
      return "\xEF\xBB\xBF" + Utf8FromWide(text);
    case TSaved::Utf16WithMark:
      return std::string("\xFF\xFE") + std::string(reinterpret_cast<const char*>(text.data()), 2 * text.size());
  }
  return {};
}

struct TCase {
  std::string what;
  std::string bytes;
  std::vector<std::wstring> entries;  // the eleven, or the first ones with the rest empty
};

std::vector<std::wstring> Eleven(std::vector<std::wstring> entries) {
  entries.resize(11);
  return entries;
}

// Eleven lines, each naming its entry, in Russian with a letter beyond the code page's.
std::vector<std::wstring> Lines(const std::wstring& tag) {
  std::vector<std::wstring> lines;
  for (int line = 1; line <= 11; ++line) lines.push_back(tag + L" строка " + std::to_wstring(line));
  return lines;
}

std::wstring Joined(const std::vector<std::wstring>& lines, const std::wstring& lineEnd) {
  std::wstring text;
  for (const std::wstring& line : lines) text += line + lineEnd;
  return text;
}

std::vector<TCase> Cases() {
  std::vector<TCase> cases;
  const struct {
    TSaved saved;
    const wchar_t* name;
  } encodings[] = {{TSaved::CodePage, L"cp"}, {TSaved::Utf8, L"u8"}, {TSaved::Utf8WithMark, L"bom"},
                   {TSaved::Utf16WithMark, L"u16"}};
  for (const auto& [saved, name] : encodings) {
    const std::string what = Utf8FromWide(name);
    const std::vector<std::wstring> lines = Lines(name);
    cases.push_back({what + ", CR LF", Saved(saved, Joined(lines, L"\r\n")), lines});
    cases.push_back({what + ", LF, no end on the last line",
                     Saved(saved, Joined(lines, L"\n").substr(0, Joined(lines, L"\n").size() - 1)), lines});
    cases.push_back({what + ", lone CR left out, 0x1A ends its line's text",
                     Saved(saved, L"Тек\rст\x1A и всё\r\nигра\r\n\x1A\r\n\x1A\x1A\n"), Eleven({L"Текст", L"игра"})});
    cases.push_back({what + ", fewer than eleven lines", Saved(saved, L"один\r\nдва"), Eleven({L"один", L"два"})});
    std::vector<std::wstring> more = lines;
    more.push_back(L"двенадцать");
    more.push_back(L"тринадцать");
    cases.push_back({what + ", more than eleven lines", Saved(saved, Joined(more, L"\r\n")), lines});
    // Lines of 4095 to 4097 letters, of one or two bytes each: line ends and letters fall across the
    // edges of the reader's 4096-byte buffer.
    std::vector<std::wstring> longLines = {std::wstring(4095, L'ж') + L"a", std::wstring(4096, L'b'),
                                           L"a" + std::wstring(4096, L'ё'), L"конец"};
    cases.push_back({what + ", lines across the buffer's edges", Saved(saved, Joined(longLines, L"\r\n")),
                     Eleven(longLines)});
  }
  cases.push_back({"UTF-16, a letter beyond U+FFFF across the buffer's edge",
                   Saved(TSaved::Utf16WithMark, std::wstring(2047, L'a') + L"\xD83D\xDE00\r\nb"),
                   Eleven({std::wstring(2047, L'a') + L"\xD83D\xDE00", L"b"})});
  cases.push_back({"broken UTF-8 after a mark", "\xEF\xBB\xBF\xD0\xA1\xD0\r\nb\xFF\r\n",
                   Eleven({L"С\xFFFD", L"b\xFFFD"})});
  cases.push_back({"broken UTF-8 without a mark is the code page's", "\xD1\xEE\xF0\xF2\xD0\r\n",
                   Eleven({WideFromAnsi("\xD1\xEE\xF0\xF2\xD0")})});
  return cases;
}

// Entries 6 and 7 show in the box of a press while the converter is missing; 8, 9 and 10 in the
// boxes of presses once it is there. Each file is read by the ru button; the press posted after the
// click is taken after it, so its box comes once the file is read.
TEST(LanguageFiles, EveryEncodingAndLineRuleGivesTheEntriesTheUserSees) {
  // Code page 1251 spells the Cyrillic letters of the files saved in it.
  ASSERT_EQ(GetACP(), 1251u);
  const std::vector<TCase> cases = Cases();
  TProgramFolder folder("language files");
  folder.AddLanguage("ru", TestLanguage("ru"));
  folder.WriteFile("source.txt", "");
  TRunningApp app(folder);
  app.SetWideText(idGam, folder.WidePathOf(L"game.gam"));
  const auto loadRu = [&](const TCase& c) {
    folder.WriteFile("ru.lng", c.bytes);
    app.Click(idRu);
  };
  const auto captions = [&] {
    std::vector<std::wstring> shown;
    for (const int id : {idLabel1, idLabel2, idLabel3, idFindTxt, idFindGam, idApply}) shown.push_back(app.ShownText(id));
    return shown;
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    loadRu(c);
    EXPECT_EQ(app.ClickForShownBox(idApply), c.entries[6] + L"\n\r" + c.entries[7]);
    EXPECT_EQ(captions(), std::vector<std::wstring>(c.entries.begin(), c.entries.begin() + 6));
  }
  folder.AddConverter();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    loadRu(c);
    app.SetWideText(idTxt, L"");
    EXPECT_EQ(app.ClickForShownBox(idApply), c.entries[8]);
    app.SetWideText(idTxt, folder.WidePathOf(L"source.txt"));
    app.SetWideText(idGam, L"");
    EXPECT_EQ(app.ClickForShownBox(idApply), c.entries[9]);
    app.SetWideText(idGam, folder.WidePathOf(L"game.gam"));
    EXPECT_EQ(app.ClickForShownBox(idApply), c.entries[10]);
    folder.ConverterWideArguments();  // lets the stand-in converter's log go
  }
}

// A user's own ru.lng, saved in code page 1251 as every earlier version's was, shows byte for byte
// the texts it always has.
TEST(LanguageFiles, UsersOwnCodePageFileReadsAsBefore) {
  TProgramFolder folder("own language file");
  std::vector<std::string> lines = {"\xD2\xE5\xEA\xF1\xF2\xEE\xE2\xFB\xE9 \xF4\xE0\xE9\xEB:", "\xD4\xE0\xE9\xEB &&",
                                    "\xCF\xE0\xF0\xEE\xEB\xFC", "\xA8\xB8\x96\x97", "\xC0\xFF", "\x85\x93\x94"};
  folder.AddLanguage("ru", lines);
  TRunningApp app(folder);
  std::vector<std::string> shown;
  for (const int id : {idLabel1, idLabel2, idLabel3, idFindTxt, idFindGam, idApply}) shown.push_back(app.Text(id));
  EXPECT_EQ(shown, lines);
}

}  // namespace
