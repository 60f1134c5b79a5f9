#include "system/ini_file.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "portable/exception.h"
#include "system/ansi.h"
#include "system/earlier_writes.h"
#include "system/file_io.h"
#include "system/files.h"
#include "system/in_place_write.h"
#include "system/journal.h"
#include "system/locked_file.h"
#include "system/system_error.h"

namespace {

// What GetPrivateProfileString reads of a value at most, as the program always has.
const std::string::size_type kMaxValueLength = 2047;
// A settings file holds a few lines. A larger file is no settings file, and reading it whole could
// take more memory than the 32-bit program has.
const std::size_t kMaxFileSize = 1 << 20;

// The file opened under the lock that every copy of the program takes; one to write is made when
// it is missing. Where it is missing, an earlier version's write may have left the user's text
// under another name, which it takes first.
std::optional<TLockedFile> OpenLocked(const std::wstring& fileName, TLockedFile::TAccess access,
                                      const std::string& failure) {
  if (std::optional<TLockedFile> file = TLockedFile::Open(fileName, access, failure)) return file;
  GiveNameToEarlierWrite(fileName, failure);
  return TLockedFile::Open(fileName, access == TLockedFile::TAccess::Write ? TLockedFile::TAccess::Create : access,
                           failure);
}

// The file opened under the lock, with what unfinished writes left put right: the one way
// start-up and every write reach it. Nothing when there is none to read. Raises Exception
// "<failure>: <the system's reason>".
std::optional<TLockedFile> OpenSettings(const std::wstring& fileName, TLockedFile::TAccess access,
                                        const std::string& failure) {
  std::optional<TLockedFile> file = OpenLocked(fileName, access, failure);
  if (file) PutBackUnfinishedWrite(*file, failure);
  return file;
}

// The file's bytes. Raises Exception "<failure>: <reason>" when they cannot be read, or are more
// than any settings file holds.
std::string ReadSettings(const TLockedFile& file, const std::string& failure) {
  std::optional<std::string> bytes = ReadToEnd(file.Handle(), kMaxFileSize);
  if (!bytes) RaiseSystemError(GetLastError(), failure);
  if (bytes->size() > kMaxFileSize) throw Exception(failure + ": it is larger than 1 MB, which no settings file is");
  return std::move(*bytes);
}

}  // namespace

TIniFile::TIniFile(std::wstring fileName) : fileName_(std::move(fileName)) {
  const std::string failure = "Unable to read " + Utf8FromWide(fileName_);
  try {
    const std::optional<TLockedFile> file = OpenSettings(fileName_, TLockedFile::TAccess::Read, failure);
    text_ = TIniText(file ? ReadSettings(*file, failure) : std::string());
  } catch (const Exception& error) {
    readFailure_ = error.what();
  }
}

std::optional<std::string> TIniFile::ReadString(const std::string& section, const std::string& key,
                                                const std::string& defaultValue) const {
  std::optional<std::string> value = text_.Value(section, key);
  if (!value) return defaultValue;
  if (text_.Encoding() == TTextEncoding::Ansi) {
    // Bytes saved in another code page may be no text in this one: 1251's Cyrillic where the code
    // page is UTF-8, a pair that 932 lacks. They are no letters the user wrote.
    if (!IsAnsiText(*value)) return std::nullopt;
  } else {
    // Every encoding but the code page's gives UTF-8.
    const std::optional<std::wstring> characters = WideFromUtf8(*value);
    value = characters ? ExactAnsi(*characters) : std::nullopt;
  }
  if (value) value->resize(AnsiPrefixLength(*value, kMaxValueLength));
  return value;
}

std::wstring TIniFile::ReadText(const std::string& section, const std::string& key,
                                const std::wstring& defaultValue) const {
  const std::optional<std::string> value = text_.Value(section, key);
  if (!value) return defaultValue;
  std::wstring text = text_.Encoding() == TTextEncoding::Ansi ? WideFromAnsi(*value) : WideFromUtf8Text(*value);
  text.resize(std::min(text.size(), kMaxValueLength));
  return text;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::wstring& value) {
  // A read-only file is never written, even by a user whom the system lets write it (root under
  // Wine); nor is a folder in the file's place.
  const DWORD attributes = GetFileAttributesW(SystemFileName(fileName_).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
    RaiseUnableToWrite(fileName_);
  // The text is read under the lock that the write is made under: no other copy's write comes
  // between. What cannot be read is never written over: the user's lines would be lost.
  const std::optional<TLockedFile> file =
      OpenSettings(fileName_, TLockedFile::TAccess::Write, "Unable to write to " + Utf8FromWide(fileName_));
  std::string bytes;
  try {
    bytes = ReadSettings(*file, {});
  } catch (const Exception&) {
    RaiseUnableToWrite(fileName_);
  }
  TIniText text(bytes);
  // A code-page file takes the value's exact spelling only: a near one would be another value.
  const std::optional<std::string> written = text.Encoding() == TTextEncoding::Ansi ? ExactAnsi(value) : Utf8FromWide(value);
  if (!written) RaiseUnableToWrite(fileName_);
  text.SetValue(section, key, *written);
  // Bytes that the file holds already are not written again, as the profile functions did not:
  // a start that finds its language saved makes no journal, write or flush.
  const std::string newBytes = text.Bytes();
  if (newBytes != bytes) {
    WriteInPlace(*file, bytes, newBytes);
    RemoveEarlierNewFiles(fileName_);
  }
  text_ = std::move(text);
}
