// Stand-in for the converter. It converts nothing: it writes the command line it received, and
// the arguments that the platform's rules split from it, one per line, into plotc.log beside
// itself, as ANSI text. The log appears whole or not at all, so a test may poll for it.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "portable/file_path.h"
#include "ui/ansi.h"
#include "ui/files.h"

namespace {

void WriteWhole(const std::string& path, const std::string& text) {
  const std::string partial = path + ".partial";
  const HANDLE file = CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  MoveFileExA(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

// The arguments are split from the command line as UTF-16, as the converter itself would.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const wchar_t* commandLine = GetCommandLineW();
  std::string log = AnsiFromWide(commandLine) + '\n';
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
  for (int i = 0; i < count; ++i) log += AnsiFromWide(arguments[i]) + '\n';
  LocalFree(arguments);
  WriteWhole(ExtractFilePath(ModuleFileName()) + "plotc.log", log);
  return 0;
}
