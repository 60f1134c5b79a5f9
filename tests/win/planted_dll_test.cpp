// Libraries planted beside the program, or in a folder that a file dialog makes the current one,
// are never loaded: a program unpacked into a downloads folder must not run what lies there.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/control_ids.h"
#include "driver.h"

namespace {

// The libraries that the program loads through a whole run, in the order of their first load, from
// Wine's +loaddll trace of this test (tests/win/trace_loaded_dlls), the same for the 64-bit and the
// 32-bit exe; comctl32 and uxtheme are loaded before the entry while the exe imports comctl32.
// Left out, as no program can keep them out: what is loaded before the entry of an exe that imports
// only kernel32, user32, gdi32 and msvcrt, known libraries that Windows never searches for, with
// ntdll and what Wine's own of those import (kernelbase, ucrtbase, sechost, advapi32, zlib1,
// version, win32u, imm32; planted, they are loaded whatever the program does, and zlib1, version and
// imm32 end the start); and Wine's display driver winex11.drv, which is no Windows library.
// Where the search cannot be confined, the program loads more by their full paths, before anything
// asks for them by name: those of them that Wine has are the second group.
const std::vector<std::string> kPlantedNames = {
    "comctl32.dll", "uxtheme.dll",  "rpcrt4.dll",  "combase.dll", "ole32.dll",    "oleaut32.dll", "oleacc.dll",
    "msimg32.dll",  "shcore.dll",   "shlwapi.dll", "shell32.dll", "compstui.dll", "winspool.drv", "comdlg32.dll",
    "dwmapi.dll",   "cryptsp.dll",  "apphelp.dll", "propsys.dll", "userenv.dll",  "srvcli.dll",   "slc.dll",
    "mpr.dll",      "windowscodecs.dll", "explorerframe.dll",
};

// The fake library built for the machine of the exe under test, which loads no other kind.
std::string FakeLibrary() {
  return TestFolder() + (ProgramIs32Bit() ? "planted_dll_i686.dll" : "planted_dll_x86_64.dll");
}

// Wine loads its own library of a name even when a file of that name lies in a folder searched
// before the system's, unless told to prefer the found one, as Windows does. Told in Wine's
// settings for plotwright.exe alone: WINEDLLOVERRIDES set in this process does not reach the
// programs it starts, and the stand-in converter, another program, is left as it is.
class TPreferFoundLibraries {
 public:
  explicit TPreferFoundLibraries(const std::vector<std::string>& names) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
      throw std::runtime_error("cannot make Wine's settings for plotwright.exe");
    static const char kFoundFirst[] = "native,builtin";
    for (const std::string& name : names) {
      // Wine names a .dll without its extension, any other library with it.
      const std::string::size_type dll = name.rfind(".dll");
      RegSetValueExA(key, name.substr(0, dll).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(kFoundFirst),
                     sizeof kFoundFirst);
    }
    RegCloseKey(key);
  }
  ~TPreferFoundLibraries() { RegDeleteKeyA(HKEY_CURRENT_USER, kKey); }
  TPreferFoundLibraries(const TPreferFoundLibraries&) = delete;
  TPreferFoundLibraries& operator=(const TPreferFoundLibraries&) = delete;

 private:
  static constexpr const char* kKey = "Software\\Wine\\AppDefaults\\plotwright.exe\\DllOverrides";
};

// The markers that the fakes left in a folder for loads by the program itself: the stand-in
// converter is another program, which may load what it likes.
std::vector<std::string> MarkersByTheProgram(const std::string& folder) {
  std::vector<std::string> markers;
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA((folder + "*.loaded-by-plotwright.exe").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return markers;
  do markers.push_back(found.cFileName);
  while (FindNextFileA(search, &found));
  FindClose(search);
  return markers;
}

// The program folder and a folder of sources to choose from, both holding a fake of each name.
class PlantedLibraries : public testing::Test {
 protected:
  PlantedLibraries() : folder("planted libraries"), sources(folder.PathOf("sources\\")) {
    for (const char* code : {"ru", "es"}) folder.AddLanguage(code, TestLanguage(code));
    CreateDirectoryA(sources.c_str(), nullptr);
    folder.WriteFile("sources\\story.txt", "source");
    const std::string fake = FakeLibrary();
    for (const std::string& planted : {folder.Path(), sources})
      for (const std::string& name : kPlantedNames)
        EXPECT_TRUE(CopyFileA(fake.c_str(), (planted + name).c_str(), FALSE)) << fake << " as " << planted + name;
  }

  // Checked even when the run stopped half way, so that a failure names the libraries.
  void TearDown() override {
    for (const std::string& planted : {folder.Path(), sources})
      EXPECT_EQ(MarkersByTheProgram(planted), std::vector<std::string>{}) << planted;
  }

  // Checks the error box that says the language could not be remembered, and closes it.
  void CloseUnwritableSettingsBox(TRunningApp& app) const {
    const HWND box = app.WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TRunningApp::BoxText(box), UnableToWriteSettings(folder));
    app.CloseBox(box);
  }

  TProgramFolder folder;
  const std::string sources;
  TPreferFoundLibraries preferFound{kPlantedNames};
};

// Everything that loads a library late: the error box; the status line, whose announcement loads
// COM and the accessibility service; a file dropped on the window, which loads the shell library,
// before anything else has; both file dialogs; a language switch and a conversion once a dialog has
// made the sources folder the current one.
TEST_F(PlantedLibraries, NoneIsLoadedThroughAWholeRun) {
  CreateDirectoryA(folder.PathOf("config.ini").c_str(), nullptr);  // the language cannot be remembered
  TRunningApp app(folder);
  CloseUnwritableSettingsBox(app);
  EXPECT_EQ(app.Text(idErr), "ru no converter");

  const std::string source = sources + "story.txt";
  const std::string output = sources + "story game.gam";
  EXPECT_EQ(app.DropFiles(idTxt, {WideFromAnsi(source)}), "finished");
  EXPECT_TRUE(WaitUntil([&] { return app.Text(idTxt) == source; }));
  app.Click(idFindTxt);
  app.WaitForFileDialog().Choose(source);
  app.Click(idFindGam);
  app.WaitForFileDialog().Choose(output);
  app.Sync();
  EXPECT_EQ(app.Text(idTxt), source);
  EXPECT_EQ(app.Text(idGam), output);

  app.Click(idEs);
  CloseUnwritableSettingsBox(app);

  // The stand-in converter, another program, fails with fakes beside it or in the current folder it
  // inherits. By now the program has loaded every library of the list, and a conversion loads none.
  for (const std::string& planted : {folder.Path(), sources})
    for (const std::string& name : kPlantedNames) DeleteFileA((planted + name).c_str());
  folder.AddConverter();
  app.Click(idApply);
  const HWND started = app.WaitForBox();
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(TRunningApp::BoxText(started), "es started");
  app.CloseBox(started);
  EXPECT_EQ(folder.ConverterArguments(), (std::vector<std::string>{folder.PathOf("plotc.exe"), source, output, "pZq"}));
}

}  // namespace
