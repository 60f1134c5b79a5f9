#include "portable/file_path.h"

#include <gtest/gtest.h>

#include <string>

#include "lang/lang_file.h"

namespace {

TEST(FilePath, EveryWildcardOfTheSearchAnywhereMakesAPattern) {
  for (const wchar_t wildcard : std::wstring(L"*?<>\"")) {
    const std::wstring w(1, wildcard);
    // The last two paths hold a ? in their prefix too, so they show that the search goes on after
    // it.
    for (const std::wstring& path : {w + L"story.txt", L"C:\\games\\stor" + w + L".txt", L"C:\\games\\story.tx" + w,
                                    L"\\\\?\\C:\\games\\stor" + w + L".txt", L"\\\\?\\UNC\\server\\share\\" + w})
      EXPECT_TRUE(HasWildcard(path)) << path;
  }
}

TEST(FilePath, LongPathPrefixIsPartOfAPlainPath) {
  for (const std::wstring path : {L"", L"story.txt", L"C:\\games\\story.txt", L"\\\\?\\C:\\games\\story.txt",
                                  L"\\\\?\\UNC\\server\\share\\story.txt", L"\\\\server\\share\\story.txt",
                                  L"\\\\.\\C:\\games\\story.txt", L"\\\\?\\"})
    EXPECT_FALSE(HasWildcard(path)) << path;
  // Only a leading \\?\ is the prefix: any other ? is a wildcard.
  for (const std::wstring path : {L"\\\\?\\\\\\?\\C:\\story.txt", L"C:\\\\?\\story.txt", L" \\\\?\\C:\\story.txt",
                                  L"\\\\?C:\\story.txt", L"\\\\??\\C:\\story.txt", L"\\??\\C:\\story.txt",
                                  L"//?/C:/story.txt"})
    EXPECT_TRUE(HasWildcard(path)) << path;
}

// A language code that the existence test would take as a pattern is no plain code either.
TEST(FilePath, LanguageCodesAgreeOnWildcards) {
  // The counter is wider than 16 bits, or it would wrap at 0xFFFF and never end the loop.
  for (int unit = 0; unit < 0x10000; ++unit) {
    const std::wstring code = L"r" + std::wstring(1, static_cast<wchar_t>(unit));
    // The rule runs one way: a backslash is no wildcard, yet a code holding one is still not
    // plain.
    if (HasWildcard(code)) {
      EXPECT_FALSE(IsPlainLangCode(code)) << unit;
    }
  }
}

}  // namespace
