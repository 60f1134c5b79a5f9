#pragma once

// Drives plotwright.exe from outside, the way a user or a screen reader meets it: through its
// windows and their texts. Every wait polls with a deadline.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "system/ansi.h"

// Polls the condition until it holds or the deadline passes; true when it held.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 10000);

// The text in the system's ANSI code page, as the system turns it into one: what a program that
// reads windows in the code page sees (a letter that the code page lacks may become "?").
std::string Ansi(const std::wstring& text);

// The eleven lines of a language file whose texts name the language and the entry, e.g.
// "ru source", "ru no converter", "ru started".
std::vector<std::string> TestLanguage(const std::string& code);

// The test program's folder, where the build put the program and its files beside it.
std::string TestFolder();

// The exe under test: the one that PLOTWRIGHT_EXE names (a Windows path), so that the same tests
// run the shipped 32-bit exe too, else the build's own plotwright.exe beside the test.
std::string ProgramUnderTest();
// Whether the exe under test is a 32-bit one, which loads only 32-bit libraries.
bool ProgramIs32Bit();

// A fresh program folder under the test's own folder, holding a copy of the exe under test. Its
// name may hold letters that the code page lacks: every file in it is reached through UTF-16, and
// Path() and PathOf() give what the code page makes of a path (for folders it spells).
class TProgramFolder {
 public:
  explicit TProgramFolder(const std::string& name);
  explicit TProgramFolder(const std::wstring& name);
  // A program folder that the test's set-up made beside it, under ui-locked, as it stands: one
  // where the test may write the files but make none (tests/win/locked_folder).
  static TProgramFolder Prepared(const std::wstring& name);

  std::string Path() const { return Ansi(path_); }
  std::string PathOf(const std::string& name) const { return Path() + name; }
  const std::wstring& WidePath() const { return path_; }
  std::wstring WidePathOf(const std::wstring& name) const { return path_ + name; }

  void AddConverter() const;  // the stand-in converter, as plotc.exe
  // The language files that are installed with the program.
  void AddShippedLanguages() const;
  // A language file of the given lines, each ended by CR LF.
  void AddLanguage(const std::string& code, const std::vector<std::string>& lines) const;
  // Names are in the code page (a name may also lead into a subfolder: "games\\story.txt").
  void WriteFile(const std::string& name, const std::string& bytes) const;
  std::string ReadFile(const std::string& name) const;
  void Remove(const std::string& name) const;

  // The argument vector that the stand-in converter received at its next start, or nothing when
  // it did not start within the deadline. The converter's own log is removed once read.
  std::vector<std::wstring> ConverterWideArguments(DWORD timeoutMs = 10000) const;
  // The same, as the code page spells it (for arguments that it spells).
  std::vector<std::string> ConverterArguments(DWORD timeoutMs = 10000) const;

 private:
  TProgramFolder() = default;

  std::wstring path_;
};

// The names of the files in the folder, sorted.
std::vector<std::string> FilesIn(const TProgramFolder& folder);

// 4096 bytes of the user's own settings, a page of a volume: a password, the lines given (a
// language, or none), a section and notes.
std::string SettingsOfOnePage(const std::string& lines);

// Fills what is left of the folder's volume, a small one of its own, through its file "filler", as
// a full disk or a quota leave it: the program then gets no room it did not have.
void FillVolume(const TProgramFolder& folder);

// The error box's text when the program cannot write config.ini in the folder.
std::string UnableToWriteSettings(const TProgramFolder& folder);

// The file opened by another program (a sync tool, a backup, an editor saving it), with the access
// and the sharing given, until Release or the object goes; fails when it cannot be opened.
class THeldFile {
 public:
  THeldFile(const std::string& path, DWORD access, DWORD sharing);
  ~THeldFile() { Release(); }
  THeldFile(const THeldFile&) = delete;
  THeldFile& operator=(const THeldFile&) = delete;
  void Release();

 private:
  HANDLE handle_;
};

// Whether the two paths name the same file: the system's own identity of each, not their spellings.
bool SameFile(const std::wstring& a, const std::wstring& b);

// Whether the window is the system's Common Item Dialog, as Wine draws it.
bool IsItemDialog(HWND dialog);
// Whether the test runs on a system without the item dialog (PLOTWRIGHT_NO_ITEM_DIALOG set), where
// the program shows the older file dialog.
bool OlderDialogExpected();

// One of the program's file dialogs, worked as a user works it: through its file-name field, its
// file-type box and its OK and Cancel buttons.
class TFileDialogWindow {
 public:
  explicit TFileDialogWindow(HWND handle) : handle_(handle) {}

  HWND Handle() const { return handle_; }
  std::string FileName() const;  // the file-name field
  // The dialog's own controls hold Unicode texts, which another process reads only as such.
  std::vector<std::wstring> FileTypes() const;
  int FileType() const;  // the selected one, counted from 0
  // Picks a file type as a click in the list does, telling the dialog of the pick.
  void SelectFileType(int index) const;
  void SetFileName(const std::string& path) const;
  void SetFileName(const std::wstring& path) const;
  // Each of these waits until the dialog has gone.
  // Types the path into the file-name field and presses OK.
  void Choose(const std::string& path) const;
  void Choose(const std::wstring& path) const;
  // Presses OK with the file-name field as the dialog opened it.
  void Confirm() const;
  void Cancel() const;

 private:
  HWND Item(int id) const;
  HWND FileNameField() const;
  void Press(int button) const;

  HWND handle_;
};

// A running plotwright.exe; ended when the object goes.
class TRunningApp {
 public:
  // Started as a user starts it, or as a shortcut set to a window state asks (SW_SHOWMINNOACTIVE...).
  explicit TRunningApp(const TProgramFolder& folder, std::optional<WORD> showCommand = std::nullopt);
  // Started with the arguments after the exe's quoted path on its command line, in the folder given,
  // as the shell starts it for a file dropped on it or opened with it.
  TRunningApp(const TProgramFolder& folder, const std::wstring& arguments, const std::wstring& startFolder);
  ~TRunningApp();
  TRunningApp(const TRunningApp&) = delete;
  TRunningApp& operator=(const TRunningApp&) = delete;

  DWORD ProcessId() const { return process_.dwProcessId; }
  // Whether the program has loaded the library of that name (e.g. "oleacc.dll").
  bool ModuleLoaded(const char* name) const;
  // The visible main window, once it is shown.
  HWND MainWindow();
  // Whether the main window is shown now.
  bool MainWindowShown() const;
  // The program's visible top-level windows.
  std::vector<HWND> TopLevelWindows() const;
  HWND Control(int id);
  std::string Text(int id);
  // The text as the user sees it: the program's bytes as its code page turned them into characters.
  std::wstring ShownText(int id);
  void SetText(int id, const std::string& text);
  // Sets the text of a UTF-16 control, such as an edit box, in letters the code page may lack.
  void SetWideText(int id, const std::wstring& text);
  void Click(int id);  // posted, so that a modal box it opens does not block the test
  bool Checked(int id);
  HWND Focus() const;
  // A control's place in the main window's client area.
  RECT Bounds(int id);
  // Makes the main window the foreground window, which the keyboard reaches.
  void Activate();
  // Types a key, with Alt or Shift held when asked, into whatever window is in the foreground.
  static void PressKey(WORD key, WORD modifier = 0);
  // Types the characters as a keyboard of any layout would, whatever the code page.
  static void TypeText(const std::wstring& text);
  // What the screen shows of a control, as rows of pixels top down.
  std::vector<std::vector<COLORREF>> Pixels(int id);
  // The selection of an edit box as [start, end).
  std::pair<int, int> Selection(int id);

  // The message or error box that the program shows, once it is shown; nullptr after the deadline.
  HWND WaitForBox(DWORD timeoutMs = 10000) const;
  // Whether any box is open now.
  bool BoxOpen() const;
  // Clicks the control and gives the text of the message box that the click opens, once the box has
  // been closed with OK; fails when no box opens. As the code page spells it, or as the user sees it.
  std::string ClickForBox(int id);
  std::wstring ClickForShownBox(int id);
  static std::string BoxText(HWND box);
  static std::wstring ShownBoxText(HWND box);
  static bool BoxHasIcon(HWND box);
  // Presses the box's OK and waits until it has gone.
  void CloseBox(HWND box) const;

  // The open or save dialog that the program shows, once it is shown: the item dialog, or the
  // older one where the test expects that; fails when none is shown by the deadline.
  TFileDialogWindow WaitForFileDialog(DWORD timeoutMs = 10000) const;

  // Returns once the program next waits for messages: after the handler it is running, unless that
  // handler shows a box. A message sent to its window is taken only then.
  void Sync();

  // Drops the files on the main window at the middle of the control, or at a point of its client
  // area, as a file manager of the Linux desktop does (tests/win/xdnd_drop.py, an X client, makes
  // the drop): "finished" once the program has taken it, else what went wrong. Needs Wine without
  // its virtual desktop, which takes no drops.
  std::string DropFiles(int id, const std::vector<std::wstring>& paths);
  std::string DropFiles(POINT client, const std::vector<std::wstring>& paths);

 private:
  void Start(const TProgramFolder& folder, const std::wstring& arguments, const std::wstring& startFolder,
             std::optional<WORD> showCommand);
  HWND FindBox() const;
  // The program's first visible window of the class for which the filter, when given, holds.
  HWND FindWindowOfClass(const char* className, const std::function<bool(HWND)>& matches = {}) const;

  PROCESS_INFORMATION process_ = {};
  HWND main_ = nullptr;
};

std::string WindowText(HWND window);
// Saves what the screen shows of the window, its frame included, as a 24-bit BMP file.
void SaveScreenshot(HWND window, const std::string& path);
// What the screen shows of the window, its frame included, as rows of pixels top down.
std::vector<std::vector<COLORREF>> ScreenPixels(HWND window);
void SetWindowTextOf(HWND window, const std::string& text);
void SetWindowTextOf(HWND window, const std::wstring& text);
// The text of a window of another process as the user sees it: as Unicode, as the window holds it.
std::wstring WideWindowText(HWND window);
