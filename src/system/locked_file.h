#pragma once

#include <optional>
#include <string>

#include "portable/journal_text.h"
#include "system/file_io.h"

// A file opened and locked against every other reader and writer of the program, so that copies
// of the program running at once take turns: a read never sees another copy's write half done,
// and a write reads and writes the file with no other write between.
//
// The lock is a byte-range lock of one byte far past the file's end, where no settings file
// reaches, so that it keeps no other program from reading or writing the text: it binds only the
// programs that take it, on this machine or on others that share the folder. The system releases
// it when its holder closes the file or ends, however it ends, so a crash leaves no lock behind.
class TLockedFile {
 public:
  enum class TAccess {
    Read,    // an existing file, for reading only
    Write,   // an existing file, for reading and writing
    Create,  // for reading and writing, made when it is missing
  };

  // The file opened and locked. A file that another copy holds locked, or another program holds
  // open without the sharing asked, is tried again for up to a second, so that no copy waits for
  // another longer. Nothing when the file is missing and is not to be made, or a folder stands
  // in its place. Raises Exception "<failure>: <the system's reason>" when it cannot be opened or locked.
  static std::optional<TLockedFile> Open(const std::wstring& fileName, TAccess access, const std::string& failure);

  ~TLockedFile();
  TLockedFile(TLockedFile&&) = default;
  TLockedFile& operator=(TLockedFile&&) = delete;

  const std::wstring& FileName() const { return fileName_; }
  const TFileHandle& Handle() const { return file_; }
  // The system's identity of the file, whatever name reaches it.
  const TFileIdentity& Identity() const { return identity_; }

 private:
  TLockedFile(std::wstring fileName, TFileHandle file, TFileIdentity identity)
      : fileName_(std::move(fileName)), file_(std::move(file)), identity_(identity) {}

  std::wstring fileName_;
  TFileHandle file_;
  TFileIdentity identity_;
};
