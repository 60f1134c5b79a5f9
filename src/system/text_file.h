#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

// A file opened for reading only; while it is open, other programs may read it but not write it.
// Each failure to open, read or close it raises EInOutError.
class TTextFile {
 public:
  explicit TTextFile(const std::wstring& fileName);
  ~TTextFile();
  TTextFile(const TTextFile&) = delete;
  TTextFile& operator=(const TTextFile&) = delete;

  // What the file holds now, in bytes.
  std::size_t Size() const;
  // Up to size bytes into the buffer; 0 at the end of the file.
  std::size_t Read(char* buffer, std::size_t size);
  void Close();

 private:
  HANDLE handle_;
};
