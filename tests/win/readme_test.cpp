// The readmes of the release zip, opened as a user opens them, by double-click, show their texts in
// Notepad under every code page the program is used in: 1251 and 1252 (the one that
// PLOTWRIGHT_CODE_PAGE asks Wine for, 1251 unless given). The files are in UTF-8 with a byte-order
// mark; Notepad reads a file without one in the system's code page, which shows other letters.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <fstream>
#include <iterator>
#include <string>

#include "driver.h"

namespace {

struct TReadme {
  const char* name;
  const wchar_t* heading;  // written here, so that a wrong reading of the file itself shows too
};

const TReadme kReadmes[] = {
    {"readme.txt", L"Installing\r\n----------\r\n"},
    {"readme.ru.txt", L"Установка\r\n---------\r\n"},
    {"readme.es.txt", L"Instalación\r\n-----------\r\n"},
};

// The file's text as its bytes say: UTF-8 after the byte-order mark.
std::wstring TextOfFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::string mark = "\xEF\xBB\xBF";
  if (bytes.compare(0, mark.size(), mark) != 0) ADD_FAILURE() << path << " has no byte-order mark";
  else bytes.erase(0, mark.size());
  std::wstring text(bytes.size(), L'\0');
  text.resize(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                  text.data(), static_cast<int>(text.size())));
  return text;
}

struct TFindNotepad {
  DWORD processId;
  HWND window;
};

// Notepad's main window, once the process shows it.
HWND NotepadWindow(DWORD processId) {
  TFindNotepad find = {processId, nullptr};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto& find = *reinterpret_cast<TFindNotepad*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != find.processId || !IsWindowVisible(window)) return TRUE;
        find.window = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&find));
  return find.window;
}

// Windows opens a .txt file in Notepad; Wine's new prefix knows the "txtfile" type and its
// Notepad command, but not the extension's tie to it, which this makes as Windows has it.
void AssociateTextFilesWithNotepad() {
  const char type[] = "txtfile";
  ASSERT_EQ(RegSetKeyValueA(HKEY_CLASSES_ROOT, ".txt", nullptr, REG_SZ, type, sizeof type), ERROR_SUCCESS);
}

TEST(Readmes, ShowTheirTextsInNotepadUnderTheSystemsCodePage) {
  // A locale that Wine cannot find leaves another code page, and the readmes would be seen under it.
  char asked[8] = "1251";
  GetEnvironmentVariableA("PLOTWRIGHT_CODE_PAGE", asked, sizeof asked);
  ASSERT_EQ(GetACP(), std::stoul(asked));
  AssociateTextFilesWithNotepad();

  char exe[MAX_PATH];
  const std::string folder(exe, GetModuleFileNameA(nullptr, exe, MAX_PATH));
  for (const TReadme& readme : kReadmes) {
    const std::string path = folder.substr(0, folder.rfind('\\') + 1) + "readmes\\" + readme.name;
    const std::wstring text = TextOfFile(path);
    EXPECT_NE(text.find(readme.heading), std::wstring::npos) << readme.name;

    SHELLEXECUTEINFOA open = {};
    open.cbSize = sizeof open;
    open.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    open.lpVerb = "open";
    open.lpFile = path.c_str();
    open.nShow = SW_SHOWNORMAL;
    ASSERT_TRUE(ShellExecuteExA(&open) && open.hProcess) << "cannot open " << path;
    const DWORD processId = GetProcessId(open.hProcess);
    HWND edit = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
      const HWND notepad = NotepadWindow(processId);
      edit = notepad ? FindWindowExA(notepad, nullptr, "Edit", nullptr) : nullptr;
      return edit != nullptr;
    })) << "Notepad showed no window for " << readme.name;
    std::wstring shown;
    if (edit) WaitUntil([&] { return (shown = WideWindowText(edit)) == text; });
    EXPECT_EQ(shown, text) << readme.name << " shows otherwise in Notepad under code page " << GetACP();
    TerminateProcess(open.hProcess, 0);
    WaitForSingleObject(open.hProcess, 5000);
    CloseHandle(open.hProcess);
  }
}

}  // namespace
