#include "system/ini_file.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "portable/exception.h"
#include "system/ansi.h"
#include "system/file_io.h"
#include "system/file_write.h"
#include "system/files.h"
#include "system/system_error.h"

namespace {

// What GetPrivateProfileString reads of a value at most, as the program always has.
const std::string::size_type kMaxValueLength = 2047;
// A settings file holds a few lines. A larger file is no settings file, and reading it whole could
// take more memory than the 32-bit program has.
const std::size_t kMaxFileSize = 1 << 20;
// How long a start that finds no settings file, while a writer's new file is beside it, waits for
// the new file to take its name: another copy of the program may be replacing it at this moment.
const DWORD kReplaceWaitMs = 1000;
const DWORD kReplaceWaitStepMs = 20;

// The file's bytes, read with the access asked; nothing when it is missing, or when a folder
// stands in its place, as the profile functions take it. Raises Exception, "Unable to read <path>:
// <reason>", when it is there but cannot be opened so or read, or is larger than any settings file.
std::optional<std::string> ReadBytes(const std::wstring& fileName, DWORD access) {
  const std::string what = "Unable to read " + Utf8FromWide(fileName);
  const TFileHandle file = OpenFile(fileName, access, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  if (!file) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || FolderExists(fileName)) return std::nullopt;
    RaiseSystemError(error, what);
  }
  std::optional<std::string> bytes = ReadToEnd(file, kMaxFileSize);
  if (!bytes) RaiseSystemError(GetLastError(), what);
  if (bytes->size() > kMaxFileSize) throw Exception(what + ": it is larger than 1 MB, which no settings file is");
  return bytes;
}

// The bytes as read once no other copy of the program is putting a new file in the file's place.
std::optional<std::string> ReadBytesOnceInPlace(const std::wstring& fileName) {
  std::optional<std::string> bytes = ReadBytes(fileName, GENERIC_READ);
  if (bytes || !NewFileBesideExists(fileName)) return bytes;
  for (DWORD waited = 0; waited < kReplaceWaitMs && !Exists(fileName); waited += kReplaceWaitStepMs)
    Sleep(kReplaceWaitStepMs);
  return ReadBytes(fileName, GENERIC_READ);
}

}  // namespace

TIniFile::TIniFile(std::wstring fileName) : fileName_(std::move(fileName)) {
  try {
    text_ = TIniText(ReadBytesOnceInPlace(fileName_).value_or(""));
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
  // A read-only file is never replaced, even for a user whom the system lets write it (root under
  // Wine); nor is a folder in the file's place (Wine's ReplaceFileW would move it aside).
  const DWORD attributes = GetFileAttributesW(fileName_.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
    RaiseUnableToWrite(fileName_);
  // What cannot be read is never written over: the user's lines would be lost. The file is opened
  // for writing too, which another program refuses when it holds the file without letting others
  // write it.
  std::optional<std::string> bytes;
  try {
    bytes = ReadBytes(fileName_, GENERIC_READ | GENERIC_WRITE);
  } catch (const Exception&) {
    RaiseUnableToWrite(fileName_);
  }
  TIniText text(bytes.value_or(""));
  // A code-page file takes the value's exact spelling only: a near one would be another value.
  const std::optional<std::string> written = text.Encoding() == TTextEncoding::Ansi ? ExactAnsi(value) : Utf8FromWide(value);
  if (!written) RaiseUnableToWrite(fileName_);
  text.SetValue(section, key, *written);
  // Bytes that the file holds already are not written again, as the profile functions did not:
  // a start that finds its language saved makes no new file, flush or replace.
  const std::string newBytes = text.Bytes();
  if (newBytes != bytes) WriteFileWhole(fileName_, newBytes);
  text_ = std::move(text);
}
