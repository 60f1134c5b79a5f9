#include "ui/ini_file.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "portable/exception.h"
#include "ui/ansi.h"
#include "ui/owned.h"

namespace {

// What GetPrivateProfileString reads of a value at most, as the program always has.
const std::string::size_type kMaxValueLength = 2047;

using TFileHandle = TOwned<HANDLE, CloseHandle>;

// The file opened, or an empty holder when it cannot be.
TFileHandle OpenFile(const std::wstring& fileName, DWORD access, DWORD sharing, DWORD disposition) {
  const HANDLE file = CreateFileW(fileName.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  return TFileHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// The file's bytes: none when it is missing; nothing when it is there but cannot be read, which
// leaves every value at its default, as the system's profile functions do, but must not let a
// write replace what could not be read.
std::optional<std::string> ReadBytes(const std::wstring& fileName) {
  const TFileHandle file = OpenFile(fileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  if (!file) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::string();
    return std::nullopt;
  }
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) {
    if (read == 0) return bytes;
    bytes.append(buffer, read);
  }
  return std::nullopt;
}

bool WriteBytes(const std::wstring& fileName, const std::string& bytes) {
  const TFileHandle file = OpenFile(fileName, GENERIC_WRITE, 0, OPEN_ALWAYS);
  if (!file) return false;
  DWORD written = 0;
  return WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size() && SetEndOfFile(file.Get());
}

}  // namespace

TIniFile::TIniFile(std::wstring fileName)
    : fileName_(std::move(fileName)), text_(ReadBytes(fileName_).value_or(std::string())) {}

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

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  const std::optional<std::string> bytes = ReadBytes(fileName_);
  bool written = false;
  if (bytes) {
    TIniText text(*bytes);
    text.SetValue(section, key, text.Encoding() == TTextEncoding::Ansi ? value : Utf8FromWide(WideFromAnsi(value)));
    written = WriteBytes(fileName_, text.Bytes());
    if (written) text_ = std::move(text);
  }
  if (!written) throw Exception("Unable to write to " + AnsiFromWide(fileName_));
}
