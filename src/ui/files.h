#pragma once

#include <string>

// True when the system finds a file, not a folder, by this name. An empty name, or one with a
// wildcard of the search (which could match some other file, see HasWildcard), never exists.
bool FileExists(const std::string& path);

// The full path of the running executable.
std::string ModuleFileName();

// The system's description of a Windows error number, without its trailing line end.
std::string SysErrorMessage(unsigned long errorNumber);
