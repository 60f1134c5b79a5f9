#pragma once

// Windows without long paths switched on (before Windows 10 1607, or without the system's
// LongPathsEnabled) refuses a path whose full form has MAX_PATH characters or more unless it
// carries the \\?\ prefix; Wine takes any. While an object of this class lives, the file calls that
// the process's exe makes refuse such a path as Windows does, saying that the path is not found:
// the exe's import table entries of CreateFileW, FindFirstFileW, GetFileAttributesW,
// GetShortPathNameW, DeleteFileW and MoveFileExW lead to checks that refuse it, then call the
// system's own.
class TWindowsPathLimit {
 public:
  TWindowsPathLimit();
  ~TWindowsPathLimit();
  TWindowsPathLimit(const TWindowsPathLimit&) = delete;
  TWindowsPathLimit& operator=(const TWindowsPathLimit&) = delete;

  // Whether the exe imports each of the calls, all of which are now limited.
  bool Limited() const { return limited_; }

 private:
  bool limited_;
};
