// Start-up time of Windows programs: from CreateProcess until the program is idle for input and
// its main window is visible. Starts the programs in turn, so that both meet the same conditions.
//   startup_bench RUNS PROGRAM CLASS PROGRAM CLASS
// Prints rows of the benchmark table: each program's median and fastest start, and the ratio of
// the first program's median to the second's.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TProgram {
  std::string path;
  std::string windowClass;
  std::vector<double> startMs;
};

// The program's visible top-level window of that class, if it has one yet.
HWND FindVisibleWindow(DWORD processId, const std::string& windowClass) {
  for (HWND window = FindWindowExA(nullptr, nullptr, windowClass.c_str(), nullptr); window;
       window = FindWindowExA(nullptr, window, windowClass.c_str(), nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
  std::exit(1);
}

// Starts the program, waits until its window is there, ends it; gives the start-up time.
double TimeStart(const TProgram& program) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::string commandLine = '"' + program.path + '"';
  const std::string folder = program.path.substr(0, program.path.find_last_of('\\') + 1);
  const double start = Now();
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &process))
    Fail("cannot start " + program.path);
  WaitForInputIdle(process.hProcess, 10000);
  HWND window = nullptr;
  while (!(window = FindVisibleWindow(process.dwProcessId, program.windowClass))) {
    if (Now() - start > 10000) Fail(program.path + " showed no " + program.windowClass + " window");
    Sleep(1);
  }
  const double elapsed = Now() - start;
  PostMessageA(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return elapsed;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) Fail("usage: startup_bench RUNS PROGRAM CLASS PROGRAM CLASS");
  const int runs = std::atoi(argv[1]);
  std::vector<TProgram> programs;
  for (int i = 2; i < argc; i += 2) programs.push_back({argv[i], argv[i + 1], {}});

  for (TProgram& program : programs) TimeStart(program);  // a first start fills the caches
  for (int run = 0; run < runs; ++run)
    for (TProgram& program : programs) program.startMs.push_back(TimeStart(program));

  // Rows of the benchmark table; the first program is measured against the second.
  for (const TProgram& program : programs)
    std::printf("| start-up under Wine: %s | median %.1f ms, fastest %.1f ms, %d runs | |\n",
                program.path.substr(program.path.find_last_of('\\') + 1).c_str(), Median(program.startMs),
                *std::min_element(program.startMs.begin(), program.startMs.end()), runs);
  std::printf("| start-up: ratio of the medians | %.2f | <= 1.10 |\n",
              Median(programs[0].startMs) / Median(programs[1].startMs));
  return 0;
}
