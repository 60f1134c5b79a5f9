// Start-up time of Windows programs: from CreateProcess until the program is idle for input and
// its main window is visible. Holds Plotwright against the same window made from a dialog
// template, the least that window can cost, and shows one bare window for scale:
//   startup_bench ROUNDS BUILDS PLOTWRIGHT CLASS REFERENCE CLASS BARE CLASS
// Plotwright is started twice in each round, so that the table shows what noise alone makes of a
// ratio. Every program starts once in each round, in an order drawn afresh for each round: what a
// program leaves the system to clean up once it has ended slows whatever starts next, so no
// program may always follow the same other one. BUILDS names the builds measured, for the table.
// Prints rows of the benchmark table.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// Plotwright's median start-up, at most this many times the dialog template's.
const double kTargetRatio = 1.00;

struct TProgram {
  std::string path;
  std::string windowClass;
  std::string role;  // what it stands for in the table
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

std::string FileName(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 9) Fail("usage: startup_bench ROUNDS BUILDS PLOTWRIGHT CLASS REFERENCE CLASS BARE CLASS");
  const int rounds = std::atoi(argv[1]);
  const std::string builds = argv[2];
  std::vector<TProgram> programs = {
      {argv[3], argv[4], "", {}},
      {argv[3], argv[4], "again, for the noise", {}},
      {argv[5], argv[6], "the same window as a dialog template", {}},
      {argv[7], argv[8], "one bare window", {}},
  };

  for (const TProgram& program : programs) TimeStart(program);  // a first start fills the caches
  std::vector<std::size_t> order(programs.size());
  std::iota(order.begin(), order.end(), 0);
  std::mt19937 random(12345);  // the same orders in every run
  for (int round = 0; round < rounds; ++round) {
    std::shuffle(order.begin(), order.end(), random);
    for (const std::size_t i : order) programs[i].startMs.push_back(TimeStart(programs[i]));
  }

  const TProgram& plotwright = programs.front();
  const double plotwrightMedian = Median(plotwright.startMs);
  for (const TProgram& program : programs) {
    const double median = Median(program.startMs);
    const bool isReference = &program == &programs[2];
    std::string ratio;
    if (&program == &plotwright) {
      ratio = std::to_string(rounds) + " rounds";
    } else {
      char text[64];
      std::snprintf(text, sizeof text, "Plotwright / it %.2f", plotwrightMedian / median);
      ratio = text;
    }
    char target[32] = "";
    if (isReference) std::snprintf(target, sizeof target, "<= %.2f", kTargetRatio);
    std::printf("| start-up under Wine, %s: %s%s%s | median %.1f ms, fastest %.1f ms; %s | %s |\n", builds.c_str(),
                FileName(program.path).c_str(), program.role.empty() ? "" : ", ", program.role.c_str(), median,
                *std::min_element(program.startMs.begin(), program.startMs.end()), ratio.c_str(), target);
  }
  return 0;
}
