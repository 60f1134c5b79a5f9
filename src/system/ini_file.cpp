#include "system/ini_file.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "portable/exception.h"
#include "system/ansi.h"
#include "system/file_moves.h"
#include "system/owned.h"
#include "system/system_error.h"

namespace {

// What GetPrivateProfileString reads of a value at most, as the program always has.
const std::string::size_type kMaxValueLength = 2047;
// A settings file holds a few lines. A larger file is no settings file, and reading it whole could
// take more memory than the 32-bit program has.
const DWORD kMaxFileSize = 1 << 20;

using TFileHandle = TOwned<HANDLE, CloseHandle>;

// The file opened, or an empty holder when it cannot be.
TFileHandle OpenFile(const std::wstring& fileName, DWORD access, DWORD sharing, DWORD disposition) {
  const HANDLE file = CreateFileW(fileName.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  return TFileHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The file's bytes, read with the access asked; none when it is missing, or when a folder stands
// in its place, as the profile functions take it. Raises Exception, "Unable to read <path>:
// <reason>", when it is there but cannot be opened so or read, or is larger than any settings file.
std::string ReadBytes(const std::wstring& fileName, DWORD access) {
  const std::string what = "Unable to read " + Utf8FromWide(fileName);
  const TFileHandle file = OpenFile(fileName, access, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  if (!file) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || IsFolder(fileName)) return {};
    RaiseSystemError(error, what);
  }
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  do {
    if (!ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) RaiseSystemError(GetLastError(), what);
    bytes.append(buffer, read);
    // Checked as it is read, since the file may grow meanwhile.
    if (bytes.size() > kMaxFileSize) throw Exception(what + ": it is larger than 1 MB, which no settings file is");
  } while (read > 0);
  return bytes;
}

// The name of the file that the new text is first written to, beside the settings file:
// config.ini.new, else config.ini.new1, config.ini.new2...
std::wstring NewFileName(const std::wstring& fileName, unsigned attempt) {
  std::wstring number;
  for (; attempt > 0; attempt /= 10) number.insert(number.begin(), static_cast<wchar_t>(L'0' + attempt % 10));
  return fileName + L".new" + number;
}

// A file of its own beside the settings file, under a name that no other file has, so that
// nothing else is ever written over and two programs writing at once each write their own.
std::pair<std::wstring, TFileHandle> CreateNewFileBeside(const std::wstring& fileName) {
  for (unsigned attempt = 0;; ++attempt) {
    std::wstring name = NewFileName(fileName, attempt);
    TFileHandle file = OpenFile(name, GENERIC_WRITE, 0, CREATE_NEW);
    if (file || GetLastError() != ERROR_FILE_EXISTS) return {std::move(name), std::move(file)};
  }
}

bool WriteAll(const TFileHandle& file, const std::string& bytes) {
  DWORD written = 0;
  return WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size() && FlushFileBuffers(file.Get());
}

[[noreturn]] void RaiseUnableToWrite(const std::wstring& fileName) {
  throw Exception("Unable to write to " + Utf8FromWide(fileName));
}

// Puts the bytes in the file's place in one step. A write that stops part-way (a full volume, a
// quota, a share that drops, the power) must not cut the user's file: the bytes go to a new file
// beside it first, which is flushed to the disk and then takes the file's place, keeping its
// attributes. When any step fails, the file is as it was, the new one is gone, and "Unable to
// write to <path>" is raised.
void ReplaceBytes(const std::wstring& fileName, const std::string& bytes) {
  auto [newFile, file] = CreateNewFileBeside(fileName);
  if (!file) RaiseUnableToWrite(fileName);
  const bool written = WriteAll(file, bytes);
  file.Reset();
  // A new settings file, or a file system that cannot replace a file so, is moved into place.
  const bool replaced =
      written && (FileMoves().replaceFile(fileName.c_str(), newFile.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                               nullptr) ||
                  FileMoves().moveFile(newFile.c_str(), fileName.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  if (!replaced) {
    DeleteFileW(newFile.c_str());
    RaiseUnableToWrite(fileName);
  }
}

}  // namespace

TIniFile::TIniFile(std::wstring fileName) : fileName_(std::move(fileName)) {
  try {
    text_ = TIniText(ReadBytes(fileName_, GENERIC_READ));
  } catch (const Exception& error) {
    readFailure_ = error.what();
  }
}

std::optional<std::string> TIniFile::ReadString(const std::string& section, const std::string& key,
                                                const std::string& defaultValue) const {
  std::optional<std::string> value = text_.Value(section, key);
  if (!value) return defaultValue;
  // Every encoding but the code page's gives UTF-8.
  if (text_.Encoding() != TTextEncoding::Ansi) {
    const std::optional<std::wstring> characters = WideFromUtf8(*value);
    value = characters ? ExactAnsi(*characters) : std::nullopt;
  }
  if (value) value->resize(std::min(value->size(), kMaxValueLength));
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
  TIniText text;
  try {
    text = TIniText(ReadBytes(fileName_, GENERIC_READ | GENERIC_WRITE));
  } catch (const Exception&) {
    RaiseUnableToWrite(fileName_);
  }
  // A code-page file takes the value's exact spelling only: a near one would be another value.
  const std::optional<std::string> written = text.Encoding() == TTextEncoding::Ansi ? ExactAnsi(value) : Utf8FromWide(value);
  if (!written) RaiseUnableToWrite(fileName_);
  text.SetValue(section, key, *written);
  ReplaceBytes(fileName_, text.Bytes());
  text_ = std::move(text);
}
