#pragma once

#include <windows.h>

// The system calls that put a file in another's place. The settings file's writer makes them
// through here and the program never changes them; a test gives others that leave the files as
// the system documents for one outcome, so that each outcome happens on the writer's own path.
struct TFileMoves {
  decltype(&ReplaceFileW) replaceFile;
  decltype(&MoveFileExW) moveFile;
};

TFileMoves& FileMoves();
