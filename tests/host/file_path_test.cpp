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

// The prefix lifts MAX_PATH but turns off the system's normalisation: only a full, normal path
// takes it, and the user's form comes back from it whole.
TEST(FilePath, LongPathFormOfFullPathsOnly) {
  const struct {
    std::wstring path;
    std::wstring longForm;  // empty: the path as it is
  } cases[] = {
      {L"C:\\games\\story.txt", L"\\\\?\\C:\\games\\story.txt"},
      {L"z:\\games\\", L"\\\\?\\z:\\games\\"},
      {L"C:\\", L"\\\\?\\C:\\"},
      {L"\\\\server\\share\\games\\story.txt", L"\\\\?\\UNC\\server\\share\\games\\story.txt"},
      {L"\\\\server\\share", L"\\\\?\\UNC\\server\\share"},
      // Already in a prefixed or device form.
      {L"\\\\?\\C:\\games\\story.txt", L""},
      {L"\\\\?\\UNC\\server\\share\\story.txt", L""},
      {L"\\\\.\\C:\\games\\story.txt", L""},
      // Not full: relative, relative to a drive's current folder or to the current drive's root.
      {L"story.txt", L""},
      {L"games\\story.txt", L""},
      {L"C:story.txt", L""},
      {L"\\games\\story.txt", L""},
      // Not normal: the prefix would take these segments as names.
      {L"C:\\games\\.\\story.txt", L""},
      {L"C:\\games\\old\\..\\story.txt", L""},
      {L"C:\\games\\..", L""},
      {L"C:\\games\\\\story.txt", L""},
      {L"C:/games/story.txt", L""},
      {L"C:\\games/story.txt", L""},
      {L"\\\\server\\share\\..\\other\\story.txt", L""},
      // Not a share: no server, or no share.
      {L"\\\\server", L""},
      {L"\\\\server\\", L""},
      {L"\\\\\\share\\story.txt", L""},
      {L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LongPathForm(c.path), c.longForm.empty() ? c.path : c.longForm) << c.path;
    if (!c.longForm.empty()) {
      EXPECT_EQ(WithoutLongPathPrefix(c.longForm), c.path) << c.path;
    }
  }
  // A device's or a volume's name has no form without the prefix.
  for (const std::wstring path : {L"\\\\?\\Volume{0a1b2c3d-0000-0000-0000-100000000000}\\story.txt", L"\\\\?\\"})
    EXPECT_EQ(WithoutLongPathPrefix(path), path);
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
