// Copies of the program running at once in one program folder, as a user with several windows
// open has them: config.ini stays the user's, and every copy reads their settings.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "settings_fixture.h"

namespace {

const std::string kUserLines = "[plotwright]\r\npassword=Secret\r\n\r\n[my notes]\r\n; the user's own\r\n";

// The user's file with the language remembered in it.
std::string WithLanguage(const std::string& code) {
  std::string settings = kUserLines;
  return settings.insert(settings.find("\r\n\r\n") + 2, "lang=" + code + "\r\n");
}

class Copies : public SettingsFile {
 protected:
  Copies() : SettingsFile("copies") {}
};

// Two copies press their language buttons hundreds of times, each as fast as it takes the presses,
// while a third starts again and again: no copy shows a box, every start reads the saved password,
// and config.ini keeps every line of the user's.
TEST_F(Copies, RunningAtOnceKeepTheUserFile) {
  const int kLeastPresses = 200;
  const int kStarts = 6;
  folder.WriteFile("config.ini", kUserLines);
  TRunningApp first(folder);
  TRunningApp second(folder);
  std::atomic<bool> starting = true;
  // What each presser met: the presses it made, and the text of the box that stopped it.
  struct TPresser {
    int presses = 0;
    std::string box;
  } pressers[2];
  const auto press = [&](TRunningApp& app, TPresser& presser) {
    app.MainWindow();
    for (; starting || presser.presses < kLeastPresses; ++presser.presses) {
      app.Click(presser.presses % 2 ? idEs : idRu);
      app.Sync();
      if (app.BoxOpen()) {
        presser.box = TRunningApp::BoxText(app.WaitForBox());
        return;
      }
    }
  };
  std::thread firstPresses(press, std::ref(first), std::ref(pressers[0]));
  std::thread secondPresses(press, std::ref(second), std::ref(pressers[1]));
  for (int start = 0; start < kStarts; ++start) {
    SCOPED_TRACE(start);
    TRunningApp third(folder);
    ASSERT_TRUE(WaitUntil([&] { return third.MainWindowShown() || third.BoxOpen(); }));
    if (third.BoxOpen()) {
      ADD_FAILURE() << "at start-up: " << TRunningApp::BoxText(third.WaitForBox());
      break;
    }
    EXPECT_EQ(third.Text(idPass), "Secret");
    third.SetText(idPass, "");
    const std::string started = Press(third);
    EXPECT_TRUE(started == "ru started" || started == "es started") << started;
    const std::vector<std::wstring> arguments = folder.ConverterWideArguments();
    EXPECT_EQ(arguments.empty() ? L"" : arguments.back(), L"pSecret");
  }
  starting = false;
  firstPresses.join();
  secondPresses.join();
  for (const TPresser& presser : pressers) {
    EXPECT_EQ(presser.box, "");
    EXPECT_GE(presser.presses, kLeastPresses);
  }
  const std::string settings = folder.ReadFile("config.ini");
  EXPECT_TRUE(settings == WithLanguage("ru") || settings == WithLanguage("es")) << settings;
}

}  // namespace
