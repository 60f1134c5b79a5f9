/*
 * Hands every caller the same changeable table, which starts with the system's calls.
 */
#include "system/file_moves.h"

TFileMoves& FileMoves() {
  static TFileMoves moves{ReplaceFileW, MoveFileExW};
  return moves;
}
