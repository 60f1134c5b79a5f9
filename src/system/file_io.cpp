#include "system/file_io.h"

#include "portable/exception.h"
#include "system/ansi.h"
#include "system/files.h"

TFileHandle OpenFile(const std::wstring& fileName, DWORD access, DWORD sharing, DWORD disposition) {
  const HANDLE file = CreateFileW(SystemFileName(fileName).c_str(), access, sharing, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  return TFileHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

std::optional<std::string> ReadToEnd(const TFileHandle& file, std::size_t maxSize) {
  LARGE_INTEGER start = {};
  if (!SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN)) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  do {
    if (!ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) return std::nullopt;
    bytes.append(buffer, read);
  } while (read > 0 && bytes.size() <= maxSize);  // checked as it is read, since the file may grow meanwhile
  return bytes;
}

bool WriteAt(const TFileHandle& file, ULONGLONG offset, const std::string& bytes) {
  LARGE_INTEGER position;
  position.QuadPart = static_cast<LONGLONG>(offset);
  DWORD written = 0;
  return SetFilePointerEx(file.Get(), position, nullptr, FILE_BEGIN) &&
         WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

bool SetLength(const TFileHandle& file, ULONGLONG length) {
  LARGE_INTEGER position;
  position.QuadPart = static_cast<LONGLONG>(length);
  return SetFilePointerEx(file.Get(), position, nullptr, FILE_BEGIN) && SetEndOfFile(file.Get());
}

void RaiseUnableToWrite(const std::wstring& fileName, const std::string& why) {
  std::string text = "Unable to write to " + Utf8FromWide(fileName);
  if (!why.empty()) text += ": " + why;
  throw Exception(text);
}
