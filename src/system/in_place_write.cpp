#include "system/in_place_write.h"

#include <windows.h>

#include "system/file_io.h"

void WriteInPlace(const std::wstring& fileName, const std::string& bytes) {
  // Others may go on reading it, as they may while it is replaced; none may write it meanwhile.
  const TFileHandle file = OpenFile(fileName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
  if (!file) RaiseUnableToWrite(fileName);
  const std::optional<std::string> old = ReadToEnd(file);
  if (!old) RaiseUnableToWrite(fileName);
  if (bytes.size() > old->size() && !SetLength(file, bytes.size())) {
    SetLength(file, old->size());
    RaiseUnableToWrite(fileName);
  }
  // The end is set only where it moves: Wine takes a length set again as room asked for anew, which
  // a full disk refuses.
  if (WriteAt(file, 0, bytes) && FlushFileBuffers(file.Get()) &&
      (bytes.size() >= old->size() || (SetLength(file, bytes.size()) && FlushFileBuffers(file.Get()))))
    return;
  // A write that failed all the same (a disk that gave the room in name only, a share that
  // dropped): the user's bytes are put back, over room that is theirs.
  WriteAt(file, 0, *old);
  if (bytes.size() != old->size()) SetLength(file, old->size());
  FlushFileBuffers(file.Get());
  RaiseUnableToWrite(fileName);
}
