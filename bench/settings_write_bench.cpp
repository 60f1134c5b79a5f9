// One language press's write of config.ini, as the program makes it: the file read under the lock
// of the program's copies, its old text kept in a journal, the new text written in place and
// flushed. Prints one row of bench/run's table. Runs under Wine, on the disk of the folder given.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "system/ini_file.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: settings_write_bench FOLDER\n", stderr);
    return 2;
  }
  const std::wstring fileName = std::wstring(argv[1]) + L"\\config.ini";
  const std::string settings = "[plotwright]\r\npassword=Secret\r\n\r\n[my notes]\r\n; the user's own\r\n";
  const HANDLE file = CreateFileW(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, settings.data(), static_cast<DWORD>(settings.size()), &written, nullptr);
  CloseHandle(file);

  const int kWrites = 201;
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  TIniFile ini(fileName);
  std::vector<double> ms;
  for (int write = 0; write < kWrites; ++write) {
    QueryPerformanceCounter(&start);
    ini.WriteString("plotwright", "lang", write % 2 ? L"es" : L"ru");  // each press changes the language
    QueryPerformanceCounter(&end);
    ms.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart));
  }
  DeleteFileW(fileName.c_str());
  std::sort(ms.begin(), ms.end());
  std::printf("| settings: one language press's write of config.ini, local disk | median %.2f ms, fastest %.2f ms; %d writes | |\n",
              ms[ms.size() / 2], ms.front(), kWrites);
  return 0;
}
