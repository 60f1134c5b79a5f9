// Stand-in for the converter. It converts nothing: it writes the command line it received, and
// the arguments that the platform's rules split from it, one per line, into plotc.log beside
// itself, as ANSI text. The log appears whole or not at all, so a test may poll for it.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string Ansi(const wchar_t* text) {
  const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string ansi(length, '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, ansi.data(), length, nullptr, nullptr);
  ansi.pop_back();  // the terminating zero
  return ansi;
}

void WriteWhole(const std::wstring& path, const std::string& text) {
  const std::wstring partial = path + L".partial";
  const HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const wchar_t* commandLine = GetCommandLineW();
  std::string log = Ansi(commandLine) + '\n';
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
  for (int i = 0; i < count; ++i) log += Ansi(arguments[i]) + '\n';
  LocalFree(arguments);

  wchar_t self[MAX_PATH];
  std::wstring path(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
  path.resize(path.find_last_of(L'\\') + 1);
  WriteWhole(path + L"plotc.log", log);
  return 0;
}
