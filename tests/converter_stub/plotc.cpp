// Stand-in for the converter. It converts nothing: it writes the command line it received, and
// the arguments that the platform's rules split from it, one per line, into plotc.log beside
// itself, in UTF-8, so that a path in letters the code page lacks is logged as it came. The log
// appears whole or not at all, so a test may poll for it. Where PLOTC_WORK_MS is set in the
// environment, it works that many milliseconds before it asks for its first message, as a
// windowed converter may, and writes the log only then.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "portable/file_path.h"
#include "system/ansi.h"
#include "system/files.h"

namespace {

void WriteWhole(const std::wstring& path, const std::string& text) {
  const std::wstring partial = path + L".partial";
  const HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

// The arguments are split from the command line as UTF-16, as the converter itself would.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char work[16];
  const DWORD workLength = GetEnvironmentVariableA("PLOTC_WORK_MS", work, sizeof work);
  if (workLength > 0 && workLength < sizeof work) Sleep(std::stoul(work));
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
  const wchar_t* commandLine = GetCommandLineW();
  std::string log = Utf8FromWide(commandLine) + '\n';
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
  for (int i = 0; i < count; ++i) log += Utf8FromWide(arguments[i]) + '\n';
  LocalFree(arguments);
  WriteWhole(ExtractFilePath(ModuleFileName()) + L"plotc.log", log);
  return 0;
}
