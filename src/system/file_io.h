#pragma once

#include <windows.h>

#include <limits>
#include <optional>
#include <string>

#include "system/owned.h"

// Files named in UTF-16, read and written through their handles: what the settings file's reads,
// its writes and its journal share.

using TFileHandle = TOwned<HANDLE, CloseHandle>;

// The file opened, or an empty holder when it cannot be (GetLastError says why).
TFileHandle OpenFile(const std::wstring& fileName, DWORD access, DWORD sharing, DWORD disposition);

// The open file's bytes from its start, or as soon as there are more than maxSize of them the
// bytes read so far; nothing when a read fails (GetLastError says why).
std::optional<std::string> ReadToEnd(const TFileHandle& file,
                                     std::size_t maxSize = std::numeric_limits<std::size_t>::max());

// Writes all the bytes from the offset on; false when they could not all be written.
bool WriteAt(const TFileHandle& file, ULONGLONG offset, const std::string& bytes);

// Sets the file's length: extending it takes the room on the disk, cutting it frees it.
bool SetLength(const TFileHandle& file, ULONGLONG length);

// Raises Exception "Unable to write to <path>", followed by ": <why>" when a reason is given.
[[noreturn]] void RaiseUnableToWrite(const std::wstring& fileName, const std::string& why = {});
