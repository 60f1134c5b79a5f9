#include "system/text_file.h"

#include <algorithm>
#include <cstdint>

#include "portable/in_out_error.h"
#include "system/files.h"

TTextFile::TTextFile(const std::wstring& fileName)
    : handle_(CreateFileW(SystemFileName(fileName).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
  if (handle_ == INVALID_HANDLE_VALUE) throw EInOutError(GetLastError());
}

TTextFile::~TTextFile() {
  if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

std::size_t TTextFile::Size() const {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle_, &size)) throw EInOutError(GetLastError());
  // A size beyond what memory can address is told as the most it can: the reader takes it as a hint.
  return static_cast<std::size_t>(std::min<ULONGLONG>(size.QuadPart, SIZE_MAX));
}

std::size_t TTextFile::Read(char* buffer, std::size_t size) {
  DWORD read = 0;
  if (!ReadFile(handle_, buffer, static_cast<DWORD>(size), &read, nullptr)) throw EInOutError(GetLastError());
  return read;
}

void TTextFile::Close() {
  const HANDLE handle = handle_;
  handle_ = INVALID_HANDLE_VALUE;
  if (!CloseHandle(handle)) throw EInOutError(GetLastError());
}
