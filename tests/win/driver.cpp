#include "driver.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <stdexcept>

#include "portable/file_path.h"
#include "system/files.h"

namespace {

// The test program's folder, which the build's folder gives: the code page spells it.
std::wstring WideTestFolder() { return ExtractFilePath(ModuleFileName()); }

// Throws rather than returns, so a test stops at the step that failed and does not go on with a
// null window or a missing file.
void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

// How long a change to a file of a program folder waits for the runs that still hold the file.
// The program never waits for the converter it starts, which may still be ending after it wrote
// its log, so a run may hold plotc.exe after the press that started it; and an ended program may
// still hold its exe for a moment. Deleting a running exe fails, under Wine as on Windows, and so
// does writing over it.
const DWORD kLetGoMs = 30000;

// Makes the change (which fails with the system's error) once no run holds the file any more;
// fails when runs still hold it at the deadline.
void ChangeFile(const std::wstring& path, const char* change, const std::function<bool()>& changed) {
  // Holds the error of the latest failed attempt, which is the one reported. It is read straight
  // after the attempt, before the sleep between polls can replace it.
  DWORD error = ERROR_SUCCESS;
  const bool done = WaitUntil(
      [&] {
        if (changed()) return true;
        error = GetLastError();
        return false;
      },
      kLetGoMs);
  Require(done, std::string("cannot ") + change + " " + Ansi(path) + ": system error " + std::to_string(error));
}

// Takes the result of a delete call and counts a file that is not there as removed. The call is
// written as the argument, so it has just run when the error is read here.
bool Gone(BOOL removed) {
  const DWORD error = GetLastError();
  return removed || error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Whether a run of the exe holds it: writing to a running exe is refused as a sharing violation.
bool Held(const std::wstring& exe) {
  // Shares everything, so that this open does not itself get in the way of other holders.
  // OPEN_EXISTING keeps the question from creating an exe that is not there.
  const HANDLE file = CreateFileW(exe.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  // Other failures, such as a missing exe, count as not held.
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
  CloseHandle(file);
  return false;
}

void DeleteOnceLetGo(const std::wstring& path) {
  ChangeFile(path, "delete", [&] {
    // DeleteFileW refuses a read-only file, so the attribute goes first. On a missing file this
    // call fails without effect, and Gone then accepts the "not found" of the delete.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    return Gone(DeleteFileW(path.c_str()));
  });
}

void CopyOnceLetGo(const std::wstring& from, const std::wstring& to) {
  // FALSE lets the copy replace a file that is already there.
  ChangeFile(to, "copy into", [&] { return CopyFileW(from.c_str(), to.c_str(), FALSE) != FALSE; });
}

// Empties a folder but leaves the folder itself. The path must end in a backslash, since the
// search pattern and the children's paths are made by appending to it. A folder that does not
// exist is left at once.
void DeleteTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    // Without this the search would follow ".." into the parent folder and delete there too.
    if (name == L"." || name == L"..") continue;
    const std::wstring path = folder + name;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      // A folder can be removed only when it is empty, so its contents go first. The recursion
      // gets the path with its backslash, the removal gets it without.
      DeleteTree(path + L"\\");
      ChangeFile(path, "remove", [&] { return Gone(RemoveDirectoryW(path.c_str())); });
    } else {
      DeleteOnceLetGo(path);
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// The id of a message box's text, in the system's box and in the program's own.
const int kBoxTextId = 0xFFFF;

// Presses a button of a modal box or dialog, posted so that the test does not wait on it, and
// waits until the box has gone.
void PressAndWaitGone(HWND box, int button) {
  // The low word of wParam is the button's id; the high word 0 is BN_CLICKED, so the box takes
  // this as a click on that button.
  PostMessageA(box, WM_COMMAND, button, 0);
  Require(WaitUntil([&] { return !IsWindow(box); }), "the box did not close");
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  // The condition is tried before the clock is read, so it runs at least once even with a timeout
  // of 0, and success on a late attempt still counts. The wait may outlast the deadline by one
  // attempt and one sleep.
  while (!condition()) {
    if (GetTickCount64() > deadline) return false;
    Sleep(20);
  }
  return true;
}

std::string WindowText(HWND window) {
  char text[4096];
  // Starts at 0, so a window that gives no answer within 5 seconds yields an empty string and not
  // the unset buffer. The buffer limits a text to 4095 bytes.
  DWORD_PTR length = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                      &length);
  return std::string(text, length);
}

std::wstring WideWindowText(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return L"";
  // WM_GETTEXT counts the terminating zero in the size it is given but not in its answer. A text
  // of 5 characters is asked for with room for 6, answers 5 and is cut back to 5.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                           5000, &copied))
    return L"";
  // The length asked for beforehand may be larger than the text really copied, so the answer of
  // the second message decides.
  text.resize(copied);
  return text;
}

void SetWindowTextOf(HWND window, const std::string& text) {
  DWORD_PTR result = 0;
  // WM_SETTEXT is one of the messages whose text the system carries into another process, so a
  // pointer into this one can be passed.
  SendMessageTimeoutA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG, 5000, &result);
}

void SetWindowTextOf(HWND window, const std::wstring& text) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG, 5000, &result);
}

std::string Ansi(const std::wstring& text) {
  // The conversion treats a length of 0 as an error, so an empty text never reaches it.
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  // The first call has no output buffer and only measures the bytes. With the length passed
  // explicitly, no terminating zero is counted or written.
  std::string ansi(WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), length, ansi.data(), static_cast<int>(ansi.size()), nullptr, nullptr);
  return ansi;
}

std::string TestFolder() { return Ansi(WideTestFolder()); }

std::vector<std::string> TestLanguage(const std::string& code) {
  std::vector<std::string> lines;
  for (const char* entry : {"source", "output", "password", "browse...", "browse", "go", "no converter", "hint",
                            "no source", "no output", "started"})
    lines.push_back(code + " " + entry);
  return lines;
}

std::string ProgramUnderTest() {
  char path[MAX_PATH];
  const DWORD length = GetEnvironmentVariableA("PLOTWRIGHT_EXE", path, MAX_PATH);
  // The call gives 0 for an unset variable and the size it needs when the buffer is too small.
  // With MAX_PATH at 260, a value of 300 characters gives 301, and the build's own exe is used.
  return length > 0 && length < MAX_PATH ? std::string(path, length) : TestFolder() + "plotwright.exe";
}

bool ProgramIs32Bit() {
  std::ifstream exe(ProgramUnderTest(), std::ios::binary);
  IMAGE_DOS_HEADER dos = {};
  exe.read(reinterpret_cast<char*>(&dos), sizeof dos);
  exe.seekg(dos.e_lfanew + sizeof(DWORD));  // past the "PE\0\0" signature
  IMAGE_FILE_HEADER header = {};
  exe.read(reinterpret_cast<char*>(&header), sizeof header);
  return header.Machine == IMAGE_FILE_MACHINE_I386;
}

TProgramFolder::TProgramFolder(const std::string& name) : TProgramFolder(WideFromAnsi(name)) {}

// The order matters: old contents are deleted first, then the missing folders are made, and the
// exe is copied once there is a place for it.
TProgramFolder::TProgramFolder(const std::wstring& name)
    : path_(WideTestFolder() + L"ui\\" + name + L"\\") {
  DeleteTree(path_);
  for (std::wstring::size_type slash = path_.find(L'\\', 3); slash != std::wstring::npos;
       slash = path_.find(L'\\', slash + 1))
    CreateDirectoryW(path_.substr(0, slash).c_str(), nullptr);
  CopyOnceLetGo(WideFromAnsi(ProgramUnderTest()), WidePathOf(L"plotwright.exe"));
}

TProgramFolder TProgramFolder::Prepared(const std::wstring& name) {
  // The private default constructor sets no path and touches no disk, so nothing in the prepared
  // folder is deleted, made or copied.
  TProgramFolder folder;
  folder.path_ = WideTestFolder() + L"ui-locked\\" + name + L"\\";
  return folder;
}

void TProgramFolder::AddConverter() const { CopyOnceLetGo(WideTestFolder() + L"plotc.exe", WidePathOf(L"plotc.exe")); }

void TProgramFolder::AddShippedLanguages() const {
  for (const wchar_t* name : {L"ru.lng", L"es.lng"}) CopyOnceLetGo(WideTestFolder() + name, WidePathOf(name));
}

void TProgramFolder::AddLanguage(const std::string& code, const std::vector<std::string>& lines) const {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  WriteFile(code + ".lng", bytes);
}

void TProgramFolder::WriteFile(const std::string& name, const std::string& bytes) const {
  const std::wstring path = WidePathOf(WideFromAnsi(name));
  // Set by the attempt that succeeds. ChangeFile throws when none does, so the handle is valid
  // once it returns.
  HANDLE file = INVALID_HANDLE_VALUE;
  ChangeFile(path, "write", [&] {
    // Sharing is 0, so the open fails while another handle to the file is in the way, and
    // ChangeFile tries again. CREATE_ALWAYS drops the old contents.
    file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file != INVALID_HANDLE_VALUE;
  });
  DWORD written = 0;
  // The leading colons pick the system's function; the plain name would be this method.
  const BOOL wrote = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  // Closed before the check, so that a failed write does not leave the file open when Require
  // throws.
  CloseHandle(file);
  Require(wrote && written == bytes.size(), "cannot write " + Path() + name);
}

std::string TProgramFolder::ReadFile(const std::string& name) const {
  // Opened through a UTF-16 path, so the folder's name may hold letters outside the code page.
  // Binary mode keeps CR LF as it is. A file that cannot be opened gives an empty string.
  std::ifstream file(std::filesystem::path(WidePathOf(WideFromAnsi(name))), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void TProgramFolder::Remove(const std::string& name) const { DeleteOnceLetGo(WidePathOf(WideFromAnsi(name))); }

// Reads the log of one converter start. An empty result may mean that no log came or that the
// converter got no arguments; only the line on stderr tells the first case.
std::vector<std::wstring> TProgramFolder::ConverterWideArguments(DWORD timeoutMs) const {
  const std::wstring log = WidePathOf(L"plotc.log");
  if (!WaitUntil([&] { return GetFileAttributesW(log.c_str()) != INVALID_FILE_ATTRIBUTES; }, timeoutMs)) {
    // A converter that was started and wrote no log is still starting or has ended without it.
    std::fprintf(stderr, "No converter log within %lu ms; %s\n", timeoutMs,
                 Held(WidePathOf(L"plotc.exe")) ? "a run of the converter is still going" : "no run of it is going");
    return {};
  }
  std::istringstream lines(ReadFile("plotc.log"));
  // Removed so that the next call waits for a new start and does not take this log for it.
  Remove("plotc.log");
  std::vector<std::wstring> arguments;
  std::string line;
  // Read and dropped, because the arguments follow it one to a line in UTF-8. A log of three lines
  // thus gives two arguments.
  std::getline(lines, line);  // the whole command line
  while (std::getline(lines, line)) arguments.push_back(WideFromUtf8(line).value());
  return arguments;
}

std::vector<std::string> TProgramFolder::ConverterArguments(DWORD timeoutMs) const {
  std::vector<std::string> arguments;
  for (const std::wstring& argument : ConverterWideArguments(timeoutMs)) arguments.push_back(Ansi(argument));
  return arguments;
}

std::vector<std::string> FilesIn(const TProgramFolder& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(folder.WidePathOf(L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    // Subfolders are left out and not searched.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(Ansi(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // The system promises no order for a search, so sorting makes the list fit for comparing.
  std::sort(names.begin(), names.end());
  return names;
}

std::string SettingsOfOnePage(const std::string& lines) {
  std::string settings = "[plotwright]\r\n" + lines + "password=Secret\r\n\r\n[my notes]\r\n";
  const std::string last = "the last line\r\n";
  while (settings.size() + last.size() < 4096) settings += "; a note of the user's\r\n";
  settings.resize(4096 - last.size(), ' ');
  return settings + last;
}

void FillVolume(const TProgramFolder& folder) {
  ULARGE_INTEGER total;
  // The limit is 4 MiB for the whole volume. It keeps a test that runs in the wrong place from
  // filling a real disk.
  Require(GetDiskFreeSpaceExW(folder.WidePath().c_str(), nullptr, &total, nullptr) && total.QuadPart <= 4u << 20,
          "the folder " + folder.Path() + " is not on a small volume of its own");
  // The test may write a filler that its set-up made, where it may make no file.
  const HANDLE filler =
      CreateFileW(folder.WidePathOf(L"filler").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
  Require(filler != INVALID_HANDLE_VALUE, "cannot open " + folder.PathOf("filler"));
  const std::string block(4096, 'f');
  DWORD written = 0;
  // Writes from the start of the filler, over what it held, and then makes it grow. The loop ends
  // when a block fails or is written only in part, which is how the full volume shows itself.
  while (WriteFile(filler, block.data(), block.size(), &written, nullptr) && written == block.size()) {
  }
  CloseHandle(filler);
}

std::string UnableToWriteSettings(const TProgramFolder& folder) {
  return "Unable to write to " + folder.PathOf("config.ini") + ".";
}

THeldFile::THeldFile(const std::string& path, DWORD access, DWORD sharing)
    : handle_(CreateFileW(WideFromAnsi(path).c_str(), access, sharing, nullptr, OPEN_EXISTING, 0, nullptr)) {
  // When this throws, the destructor does not run, and there is no open handle that it would have
  // had to close.
  Require(handle_ != INVALID_HANDLE_VALUE, "cannot open " + path + ": system error " + std::to_string(GetLastError()));
}

void THeldFile::Release() {
  if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  // Marks the handle as closed, so that Release may be called more than once and the destructor
  // after it closes nothing a second time.
  handle_ = INVALID_HANDLE_VALUE;
}

namespace {

// The system's identity of an existing file or folder: its volume and its index there.
std::optional<std::tuple<DWORD, DWORD, DWORD>> FileIdentity(const std::wstring& path) {
  // An access of 0 asks only for the file's information, so it does not clash with a holder that
  // shares nothing. FILE_FLAG_BACKUP_SEMANTICS is what lets the call open a folder.
  const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information;
  const BOOL known = GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  if (!known) return std::nullopt;
  // The index tells files apart only within one volume, so the volume's serial number belongs to
  // the identity.
  return std::make_tuple(information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow);
}

}  // namespace

bool SameFile(const std::wstring& a, const std::wstring& b) {
  const auto identity = FileIdentity(a);
  // Two empty optionals compare equal, so the first is tested on its own; otherwise two missing
  // files would count as the same one.
  return identity && identity == FileIdentity(b);
}

TRunningApp::TRunningApp(const TProgramFolder& folder, std::optional<WORD> showCommand) {
  Start(folder, L"", folder.WidePath(), showCommand);
}

TRunningApp::TRunningApp(const TProgramFolder& folder, const std::wstring& arguments,
                         const std::wstring& startFolder) {
  Start(folder, L" " + arguments, startFolder, std::nullopt);
}

void TRunningApp::Start(const TProgramFolder& folder, const std::wstring& arguments, const std::wstring& startFolder,
                        std::optional<WORD> showCommand) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  if (showCommand) {
    // Without this flag the system ignores wShowWindow.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = *showCommand;
  }
  // Quoted because the folder's path may hold spaces, which would otherwise split it into several
  // arguments.
  const std::wstring exe = L"\"" + folder.WidePathOf(L"plotwright.exe") + L"\"";
  // Wine gives its internal error when the new process ended before Wine had set it up, before
  // anything of the exe ran (a start that fails later, in the exe's libraries or code, is reported
  // as a start): seen once at a prefix's first start. That start is made again.
  DWORD error = ERROR_SUCCESS;
  const bool started = WaitUntil([&] {
    // Built anew for each attempt, because CreateProcessW may write into the command line it is
    // given.
    std::wstring commandLine = exe + arguments;
    error = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           startFolder.c_str(), &startup, &process_)
                ? ERROR_SUCCESS
                : GetLastError();
    if (error == ERROR_INTERNAL_ERROR) std::fprintf(stderr, "Wine could not set up plotwright.exe: starting it again\n");
    // Only the internal error leads to another attempt. Other errors end the wait at once and are
    // reported by the check below.
    return error != ERROR_INTERNAL_ERROR;
  });
  Require(started && error == ERROR_SUCCESS, "cannot start plotwright.exe: system error " + std::to_string(error));
  // Gives the program time to start up to its message loop. The main window may still not be
  // visible, so MainWindow polls for it.
  WaitForInputIdle(process_.hProcess, 10000);
}

TRunningApp::~TRunningApp() {
  // Ends the process outright: the program runs no closing code and can ask nothing, even when a
  // box is open.
  TerminateProcess(process_.hProcess, 0);
  // Termination only begins with the call above. Waiting for its end gives the next test a better
  // chance to find the exe released.
  WaitForSingleObject(process_.hProcess, 10000);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool TRunningApp::ModuleLoaded(const char* name) const {
  const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ProcessId());
  HMODULE modules[256];
  DWORD size = 0;
  // All of them, those of a 32-bit program too.
  EnumProcessModulesEx(process, modules, sizeof modules, &size, LIST_MODULES_ALL);
  bool loaded = false;
  // The size is in bytes and tells how much room all modules need, which may be more than the
  // array has. 2400 bytes at 8 per handle are 300 modules, of which the first 256 are looked at.
  // If the call fails, the size stays 0 and the loop does not run.
  for (DWORD i = 0; i < size / sizeof(HMODULE) && i < std::size(modules); ++i) {
    char moduleName[MAX_PATH] = "";
    GetModuleBaseNameA(process, modules[i], moduleName, sizeof moduleName);
    loaded = loaded || lstrcmpiA(moduleName, name) == 0;
  }
  CloseHandle(process);
  return loaded;
}

std::vector<HWND> TRunningApp::TopLevelWindows() const {
  struct TSearch {
    DWORD processId;
    std::vector<HWND> found;
  } search = {process_.dwProcessId, {}};
  EnumWindows(
      [](HWND window, LPARAM lParam) -> BOOL {
        auto& s = *reinterpret_cast<TSearch*>(lParam);
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (processId == s.processId && IsWindowVisible(window)) s.found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND TRunningApp::FindWindowOfClass(const char* className, const std::function<bool(HWND)>& matches) const {
  for (const HWND window : TopLevelWindows()) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, className) == 0 && (!matches || matches(window))) return window;
  }
  return nullptr;
}

HWND TRunningApp::MainWindow() {
  // The handle is kept after the first find, so later calls neither search nor wait.
  // MainWindowShown searches afresh each time and so notices when the window is hidden.
  if (!main_) WaitUntil([&] { return (main_ = FindWindowOfClass("TfrmMain")) != nullptr; });
  Require(main_ != nullptr, "the main window was not shown");
  return main_;
}

bool TRunningApp::MainWindowShown() const { return FindWindowOfClass("TfrmMain") != nullptr; }

HWND TRunningApp::Control(int id) {
  // Finds only direct children of the main window.
  const HWND control = GetDlgItem(MainWindow(), id);
  Require(control != nullptr, "no control with id " + std::to_string(id));
  return control;
}

std::string TRunningApp::Text(int id) { return WindowText(Control(id)); }

std::wstring TRunningApp::ShownText(int id) { return WideWindowText(Control(id)); }

void TRunningApp::SetText(int id, const std::string& text) { SetWindowTextOf(Control(id), text); }

void TRunningApp::SetWideText(int id, const std::wstring& text) { SetWindowTextOf(Control(id), text); }

void TRunningApp::Click(int id) { PostMessageA(Control(id), BM_CLICK, 0, 0); }

bool TRunningApp::Checked(int id) { return SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

HWND TRunningApp::Focus() const {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  // GetFocus would see only this program's own thread, so the focus is asked of the first thread
  // of the program under test. The result is null when that thread has no focused window.
  GetGUIThreadInfo(process_.dwThreadId, &info);
  return info.hwndFocus;
}

RECT TRunningApp::Bounds(int id) {
  RECT bounds;
  GetWindowRect(Control(id), &bounds);
  // A RECT is laid out as two points, so both corners are moved from screen to client coordinates
  // in one call.
  MapWindowPoints(nullptr, MainWindow(), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

void TRunningApp::Activate() {
  const HWND main = MainWindow();
  SetForegroundWindow(main);
  // The request alone does not mean the window is in front yet, and keys sent too early would go
  // to another window.
  Require(WaitUntil([&] { return GetForegroundWindow() == main; }), "the main window did not come to the front");
}

void TRunningApp::PressKey(WORD key, WORD modifier) {
  std::vector<INPUT> inputs;
  const auto add = [&](WORD virtualKey, DWORD flags) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  // The modifier goes down first and up last, so the key falls within its hold: four events with a
  // modifier, two without. One SendInput call keeps other keyboard input from coming in between.
  if (modifier) add(modifier, 0);
  add(key, 0);
  add(key, KEYEVENTF_KEYUP);
  if (modifier) add(modifier, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void TRunningApp::TypeText(const std::wstring& text) {
  std::vector<INPUT> inputs;
  for (const wchar_t c : text)
    for (const DWORD flags : {KEYEVENTF_UNICODE, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}) {
      INPUT input = {};
      input.type = INPUT_KEYBOARD;
      // With KEYEVENTF_UNICODE the character goes into the scan code and the virtual key stays 0.
      // A character outside the 16-bit range is two units and so makes four events.
      input.ki.wScan = c;
      input.ki.dwFlags = flags;
      inputs.push_back(input);
    }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

namespace {

// The screen's pixels in a rectangle, as a 24-bit bottom-up DIB: the layout of a BMP file.
struct TScreenImage {
  BITMAPINFOHEADER header = {};
  std::vector<BYTE> bits;

  // Copies from the screen and not from the window, so whatever covers the area is in the picture
  // too.
  explicit TScreenImage(const RECT& area) {
    header.biSize = sizeof header;
    header.biWidth = area.right - area.left;
    header.biHeight = area.bottom - area.top;
    header.biPlanes = 1;
    header.biBitCount = 24;
    bits.resize(Stride() * header.biHeight);
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, header.biWidth, header.biHeight);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, header.biWidth, header.biHeight, screen, area.left, area.top, SRCCOPY);
    // GetDIBits needs a bitmap that is not selected into a device context, so the old one goes
    // back first.
    SelectObject(memory, old);
    // A 24-bit image has no colour table, so the header can stand in for the whole BITMAPINFO.
    GetDIBits(memory, bitmap, 0, header.biHeight, bits.data(), reinterpret_cast<BITMAPINFO*>(&header),
              DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
  }
  // Rows of a DIB are padded to a multiple of 4 bytes. A width of 5 needs 15 bytes and takes 16.
  int Stride() const { return (header.biWidth * 3 + 3) & ~3; }
  COLORREF Pixel(int x, int y) const {
    // The rows are stored from the bottom up, so in an image 10 high y = 0 is stored row 9. The
    // bytes of a pixel are blue, green, red.
    const BYTE* pixel = &bits[(header.biHeight - 1 - y) * Stride() + x * 3];
    return RGB(pixel[2], pixel[1], pixel[0]);
  }
};

RECT ScreenRect(HWND window) {
  RECT area;
  GetWindowRect(window, &area);
  return area;
}

}  // namespace

void SaveScreenshot(HWND window, const std::string& path) {
  const TScreenImage image(ScreenRect(window));
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;  // "BM"
  // The pixels follow the two headers of 14 and 40 bytes, so they start at 54. An image of 5 by 2
  // has 32 bytes of pixels, which makes a file of 86.
  file.bfOffBits = sizeof file + sizeof image.header;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(image.bits.size());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&image.header), sizeof image.header);
  out.write(reinterpret_cast<const char*>(image.bits.data()), static_cast<std::streamsize>(image.bits.size()));
}

std::vector<std::vector<COLORREF>> TRunningApp::Pixels(int id) { return ScreenPixels(Control(id)); }

std::vector<std::vector<COLORREF>> ScreenPixels(HWND window) {
  const TScreenImage image(ScreenRect(window));
  std::vector<std::vector<COLORREF>> rows(image.header.biHeight, std::vector<COLORREF>(image.header.biWidth));
  for (int y = 0; y < image.header.biHeight; ++y)
    for (int x = 0; x < image.header.biWidth; ++x) rows[y][x] = image.Pixel(x, y);
  return rows;
}

std::pair<int, int> TRunningApp::Selection(int id) {
  const DWORD selection = static_cast<DWORD>(SendMessageA(Control(id), EM_GETSEL, 0, 0));
  // The answer packs the start into the low word and the end into the high one: a selection from 3
  // to 7 comes as 0x00070003. Positions up to 65535 fit.
  return {LOWORD(selection), HIWORD(selection)};
}

// A file dialog has the same window class; only a message box has the text control.
HWND TRunningApp::FindBox() const {
  return FindWindowOfClass("#32770", [](HWND box) { return GetDlgItem(box, kBoxTextId) != nullptr; });
}

HWND TRunningApp::WaitForBox(DWORD timeoutMs) const {
  HWND box = nullptr;
  WaitUntil([&] { return (box = FindBox()) != nullptr; }, timeoutMs);
  return box;
}

bool TRunningApp::BoxOpen() const { return FindBox() != nullptr; }

std::wstring TRunningApp::ClickForShownBox(int id) {
  Click(id);
  const HWND box = WaitForBox();
  Require(box != nullptr, "the click opened no box");
  // Read before the box is closed, since its text control goes with it.
  const std::wstring text = ShownBoxText(box);
  CloseBox(box);
  return text;
}

std::string TRunningApp::ClickForBox(int id) { return Ansi(ClickForShownBox(id)); }

std::wstring TRunningApp::ShownBoxText(HWND box) { return WideWindowText(GetDlgItem(box, kBoxTextId)); }

std::string TRunningApp::BoxText(HWND box) { return Ansi(ShownBoxText(box)); }

// Wine's message box keeps an icon control even without an icon: only one that holds an icon counts.
bool TRunningApp::BoxHasIcon(HWND box) {
  const HWND icon = GetDlgItem(box, 0x440);
  return icon && IsWindowVisible(icon) && SendMessageA(icon, STM_GETICON, 0, 0) != 0;
}

void TRunningApp::CloseBox(HWND box) const { PressAndWaitGone(box, IDOK); }

namespace {

// The older dialog's file-name field is a combo box with an edit box in it, the item dialog's an
// edit box (as Wine draws it).
const int kOlderFileNameField = 0x47C;
const int kItemFileNameField = 0x480;
const int kFileTypeBox = 0x470;

}  // namespace

// A message box and the older file dialog have the same window class; only the item dialog holds
// the shell's browser, with its navigation pane and the view of a folder.
bool IsItemDialog(HWND dialog) {
  return GetDlgItem(dialog, kItemFileNameField) != nullptr &&
         FindWindowExA(dialog, nullptr, "ExplorerBrowserControl", nullptr) != nullptr;
}

bool OlderDialogExpected() { return std::getenv("PLOTWRIGHT_NO_ITEM_DIALOG") != nullptr; }

TFileDialogWindow TRunningApp::WaitForFileDialog(DWORD timeoutMs) const {
  const auto expected = [](HWND box) {
    return OlderDialogExpected() ? GetDlgItem(box, kOlderFileNameField) != nullptr && !IsItemDialog(box)
                                 : IsItemDialog(box);
  };
  HWND dialog = nullptr;
  WaitUntil([&] { return (dialog = FindWindowOfClass("#32770", expected)); }, timeoutMs);
  Require(dialog != nullptr, OlderDialogExpected() ? "no older file dialog was shown" : "no item dialog was shown");
  return TFileDialogWindow(dialog);
}

void TRunningApp::Sync() {
  DWORD_PTR result = 0;
  // WM_NULL asks nothing of the program; only the moment of its answer counts. After 10 seconds
  // without one the call returns all the same.
  SendMessageTimeoutA(MainWindow(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &result);
}

namespace {

// The Unix path of a file on Wine's drive Z:, the root of the Unix side, where the tests' files are.
std::wstring UnixPath(const std::wstring& path) {
  Require(path.compare(0, 3, L"Z:\\") == 0, "not on drive Z: " + Ansi(path));
  // Dropping the drive's two characters keeps the root's backslash, so Z:\t\a.txt becomes /t/a.txt
  // once the backslashes are turned.
  std::wstring unixPath = path.substr(2);
  std::replace(unixPath.begin(), unixPath.end(), L'\\', L'/');
  return unixPath;
}

}  // namespace

std::string TRunningApp::DropFiles(int id, const std::vector<std::wstring>& paths) {
  const RECT bounds = Bounds(id);
  // With edges at 10 and 110 across and 20 and 40 down, the drop lands at (60, 30).
  return DropFiles({(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2}, paths);
}

// Wine runs a Unix program that a Windows one starts, but gives the starter no handle to wait on:
// the drag source writes its result to a file when it has done.
std::string TRunningApp::DropFiles(POINT client, const std::vector<std::wstring>& paths) {
  // The drag source works on the screen as a whole and knows nothing of the window's client area.
  ClientToScreen(MainWindow(), &client);
  const std::wstring result = WideTestFolder() + L"xdnd_drop.result";
  // The file's appearance is the sign that the drop is over, so one left by an earlier drop would
  // end the wait at once.
  DeleteOnceLetGo(result);
  // The script gets the result file first, then x and y, then the files to drop. Paths are quoted
  // because they may hold spaces.
  std::wstring commandLine = L"/usr/bin/python3 \"" + UnixPath(WideTestFolder() + L"xdnd_drop.py") + L"\" \"" +
                             UnixPath(result) + L"\" " + std::to_wstring(client.x) + L" " + std::to_wstring(client.y);
  for (const std::wstring& path : paths) commandLine += L" \"" + UnixPath(path) + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION dragSource;
  Require(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                         &dragSource),
          "cannot start the drag source: system error " + std::to_string(GetLastError()));
  CloseHandle(dragSource.hThread);
  CloseHandle(dragSource.hProcess);
  if (!WaitUntil([&] { return GetFileAttributesW(result.c_str()) != INVALID_FILE_ATTRIBUTES; }, 30000))
    return "the drag source did not end";
  std::ifstream file(std::filesystem::path(result), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

HWND TFileDialogWindow::Item(int id) const {
  const HWND item = GetDlgItem(handle_, id);
  Require(item != nullptr, "the file dialog has no control with id " + std::to_string(id));
  return item;
}

HWND TFileDialogWindow::FileNameField() const {
  return Item(IsItemDialog(handle_) ? kItemFileNameField : kOlderFileNameField);
}

std::string TFileDialogWindow::FileName() const { return WindowText(FileNameField()); }

std::vector<std::wstring> TFileDialogWindow::FileTypes() const {
  const HWND box = Item(kFileTypeBox);
  std::vector<std::wstring> types;
  for (LRESULT i = 0, count = SendMessageW(box, CB_GETCOUNT, 0, 0); i < count; ++i) {
    wchar_t text[512] = L"";
    const LRESULT length = SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    // A failed read gives a negative length and becomes an empty text. The entry is still added,
    // so positions in the list match the numbers of FileType and SelectFileType.
    types.emplace_back(text, length > 0 ? length : 0);
  }
  return types;
}

int TFileDialogWindow::FileType() const {
  // Gives -1 when nothing is selected.
  return static_cast<int>(SendMessageA(Item(kFileTypeBox), CB_GETCURSEL, 0, 0));
}

// A pick in the list tells the dialog that the selection changed, then that it was taken: Wine's
// item dialog listens for the first, its older dialog for the second.
void TFileDialogWindow::SelectFileType(int index) const {
  const HWND box = Item(kFileTypeBox);
  SendMessageA(box, CB_SETCURSEL, index, 0);
  for (const WORD notification : {CBN_SELCHANGE, CBN_SELENDOK}) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(handle_, WM_COMMAND, MAKEWPARAM(kFileTypeBox, notification), reinterpret_cast<LPARAM>(box),
                        SMTO_ABORTIFHUNG, 5000, &result);
  }
}

void TFileDialogWindow::SetFileName(const std::string& path) const { SetFileName(WideFromAnsi(path)); }

void TFileDialogWindow::SetFileName(const std::wstring& path) const { SetWindowTextOf(FileNameField(), path); }

void TFileDialogWindow::Choose(const std::string& path) const { Choose(WideFromAnsi(path)); }

void TFileDialogWindow::Choose(const std::wstring& path) const {
  SetFileName(path);
  Confirm();
}

void TFileDialogWindow::Confirm() const { Press(IDOK); }

void TFileDialogWindow::Cancel() const { Press(IDCANCEL); }

// The dialog's window is gone afterwards, so this object can no longer be used to work it.
void TFileDialogWindow::Press(int button) const { PressAndWaitGone(handle_, button); }
