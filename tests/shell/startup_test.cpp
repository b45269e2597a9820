#include "shell/startup.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/category_table.h"
#include "platform/mouse_driver.h"
#include "platform/ticks.h"
#include "platform/video.h"
#include "settings/settings.h"
#include "storage/file_slots.h"
#include "support/lock_holder.h"
#include "support/scratch_directory.h"
#include "support/screen_fixture.h"
#include "tui/colour_scheme.h"
#include "tui/cursor_shape.h"
#include "tui/detection.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"
#include "tui/timers.h"

namespace zav::shell {
namespace {

using platform::Bios;

class StartupTest : public testing::ScreenTest {
 protected:
  // The program reads and writes its options file in the current
  // directory: a scratch one.
  void SetUp() override {
    ScreenTest::SetUp();
    tui::ResetTimers();
    released = false;
    scratch_.emplace();
  }
  void TearDown() override {
    storage::ResetFileSlots();
    scratch_.reset();
    ScreenTest::TearDown();
  }
  std::optional<testing::ScratchDirectory> scratch_;
  // Runs the program with a fresh BIOS state of this display; the script
  // presses a key at the splash and quits from the main menu.
  std::string Run(std::vector<const char*> args, bool colours) {
    StartScreen(colours);
    tui::ResetScreenLayer();
    tui::ResetTimers();
    platform::ResetBiosVideo(80, 25, colours);
    Bios.cursorStart = 6;
    Bios.cursorEnd = 7;
    script().Then([&] { splashMode = Bios.mode; }).Key(' ', 57).Key('q', 16).Key('n', 49).Key('o', 24);
    args.insert(args.begin(), "zav");
    ::testing::internal::CaptureStdout();
    int rc = RunProgram(static_cast<int>(args.size()), args.data(), [] { released = true; });
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(script().ScriptEmpty());
    return out;
  }
  // Every file of the folder with its bytes.
  static std::map<std::string, std::string> FolderContents() {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("."))
      files[entry.path().filename().string()] = testing::ReadBytes(entry.path().string());
    return files;
  }
  static inline bool released = false;
  int splashMode = -1;
};

TEST_F(StartupTest, RunsSplashMenuAndShutdownInOrder) {
  core::Category(3).situation = core::kPools;  // left over: start-up clears the table
  std::string out = Run({}, true);
  EXPECT_EQ(out, "Vormo vous salue bien bas...\n\n");
  EXPECT_TRUE(released);
  EXPECT_EQ(splashMode, 3);
  EXPECT_EQ(tui::ColourScheme, tui::kColourScheme);
  EXPECT_EQ(core::Category(3).situation, core::kUnused);
  // The mode found at start is back, with its cursor shape; the field
  // editor got that shape too.
  EXPECT_EQ(Bios.mode, 3);
  EXPECT_EQ(Text(0, 0, 80), std::string(80, ' '));
  EXPECT_EQ(Bios.cursorStart, 6);
  EXPECT_EQ(tui::StartupCursorShape.startLine, 6);
  EXPECT_EQ(tui::Detected.machine, "PC/AT");
  EXPECT_EQ(tui::Detected.adapter, "VGA");
}

// Another program holds the folder: box 101 in place of the splash, with
// the holder's start; after the key the farewell and nothing read or
// written in the folder, even with the options to be saved.
TEST_F(StartupTest, ASecondProgramInAFolderInUseShowsItsBoxAndEnds) {
  testing::LockHolderProcess other;
  ASSERT_TRUE(other.held());
  testing::WriteBytes("ZAV.INI", "SaveOptions=ON\r\nMouseDriver=OFF\r\n");
  testing::WriteBytes("ZAVPRN.NDX.1~", "the holder's build");
  settings::Settings.saveOptions = true;
  const auto before = FolderContents();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char since[48];
  std::snprintf(since, sizeof since, "      terminal depuis le %02d/%02d à ", local.tm_mday, local.tm_mon + 1);
  StartScreen(true);
  platform::ResetBiosVideo(80, 25, true);
  script()
      .Then([&] {
        EXPECT_EQ(Text(29, 9, 21), " Tournoi déjà ouvert ");
        EXPECT_EQ(Text(16, 10, 43), "   Ce tournoi est déjà ouvert dans un autre");
        EXPECT_EQ(Text(16, 11, 33), since);  // the minute may turn meanwhile
        EXPECT_EQ(Text(34, 12, 12), "<   (O)K   >");
        EXPECT_EQ(Text(26, 18, 27), std::string(27, ' '));  // no splash under it
      })
      .Key(zav::testing::kEnter);
  const char* argv[] = {"zav", "/MONO"};
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(RunProgram(2, argv, [] { released = true; }), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Vormo vous salue bien bas...\n\n");
  EXPECT_TRUE(script().ScriptEmpty());
  EXPECT_TRUE(released);
  EXPECT_EQ(FolderContents(), before);
  other.Kill();
  // Once the holder is gone the folder is free for the next start.
  EXPECT_EQ(Run({}, true), "Vormo vous salue bien bas...\n\n");
}

// The folder locked, every index scratch file in it is a leftover of a
// build cut short, whatever process id it names (1 runs, yet is no ZAV of
// this folder); other files stay.
TEST_F(StartupTest, IndexScratchLeftoversGoOnceTheFolderIsLocked) {
  for (const char* name : {"ZAVPRN.NDX.1~", "ZAVPRN.NDX.99999999~", "ZAVHLP.NDX.42~", "ZAVPRN.NDX", "ZAVPRN.NDX.x~"})
    testing::WriteBytes(name, "x");
  Run({}, true);
  EXPECT_FALSE(std::filesystem::exists("ZAVPRN.NDX.1~"));
  EXPECT_FALSE(std::filesystem::exists("ZAVPRN.NDX.99999999~"));
  EXPECT_FALSE(std::filesystem::exists("ZAVHLP.NDX.42~"));
  EXPECT_TRUE(std::filesystem::exists("ZAVPRN.NDX"));
  EXPECT_TRUE(std::filesystem::exists("ZAVPRN.NDX.x~"));
}

TEST_F(StartupTest, SchemeFromDisplayAndSwitches) {
  struct Case {
    std::vector<const char*> args;
    bool colours;
    std::uint8_t scheme;
    int mode;
  };
  const std::vector<Case> cases = {
      {{"/mono"}, true, tui::kMonochromeScheme, 7},
      {{"/GRIS", "/COULEUR"}, true, tui::kMonochromeScheme, 7},
      {{}, false, tui::kMonochromeScheme, 7},
      {{"couleur"}, false, tui::kColourScheme, 3},
      {{"/unknown", "--help"}, true, tui::kColourScheme, 3},
  };
  for (const Case& c : cases) {
    Run(c.args, c.colours);
    EXPECT_EQ(tui::ColourScheme, c.scheme) << c.args.size() << c.colours;
    EXPECT_EQ(splashMode, c.mode) << c.args.size() << c.colours;
    EXPECT_EQ(Bios.mode, c.colours ? 3 : 7);  // the display's own mode back
  }
}

TEST_F(StartupTest, BothDelaysZeroInstallNoTimer) {
  settings::Settings.autosaveDelay = 0;
  settings::Settings.screenSaverDelay = 0;
  StartScreen(true);
  platform::ResetBiosVideo(80, 25, true);
  script().Then([] { EXPECT_EQ(platform::CurrentTickHandler(), nullptr); }).Key(' ', 57).Key('q', 16).Key('n', 49).Key('o', 24);
  const char* argv[] = {"zav"};
  ::testing::internal::CaptureStdout();
  RunProgram(1, argv, nullptr);
  ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(script().ScriptEmpty());
}

TEST_F(StartupTest, OptionsAreReadBehindTheSplashAndWrittenAtTheEndWhenAsked) {
  const std::string file = "MouseDriver=OFF\r\nAutoSaveDelay=00\r\nScreenSaveDelay=00\r\n";
  struct Case {
    const char* saveLine;
    bool written;
  };
  for (Case c : {Case{"SaveOptions=ON\r\n", true}, Case{"SaveOptions=OFF\r\n", false}}) {
    SCOPED_TRACE(c.saveLine);
    std::filesystem::remove("ZAV.I~I");
    testing::WriteBytes("ZAV.INI", file + c.saveLine);
    settings::ResetSettings();
    tui::ResetMouse();
    StartScreen(true);
    platform::ResetBiosVideo(80, 25, true);
    script()
        .Then([] {
          EXPECT_FALSE(tui::MouseInfo.inUse);
          EXPECT_EQ(platform::CurrentTickHandler(), nullptr);
        })
        .Key(' ', 57).Key('q', 16).Key('n', 49).Key('o', 24);
    const char* argv[] = {"zav"};
    ::testing::internal::CaptureStdout();
    RunProgram(1, argv, nullptr);
    ::testing::internal::GetCapturedStdout();
    if (c.written) {
      EXPECT_EQ(testing::ReadBytes("ZAV.INI"),
                "Version=1.20\r\nMouseDriver=OFF\r\nAutoSaveDelay=00\r\nScreenSaveDelay=00\r\nPrinter=NONE\r\n"
                "SaveOptions=ON\r\nRules=CLASSIC\r\n");
      EXPECT_EQ(testing::ReadBytes("ZAV.I~I"), file + c.saveLine);
    } else {
      EXPECT_EQ(testing::ReadBytes("ZAV.INI"), file + c.saveLine);
      EXPECT_FALSE(std::filesystem::exists("ZAV.I~I"));
    }
  }
}

TEST_F(StartupTest, AMouseThatCannotStartStaysWanted) {
  // The options file must not turn the mouse off for good because one run
  // had none: the option stays on, only this run goes without.
  StartScreen(true);
  platform::ResetBiosVideo(80, 25, true);
  platform::ResetMouseDriver(false);
  tui::ResetMouse();
  script().Key(' ', 57).Key('q', 16).Key('n', 49).Key('o', 24);
  const char* argv[] = {"zav"};
  ::testing::internal::CaptureStdout();
  RunProgram(1, argv, nullptr);
  ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(settings::Settings.mouseWanted);
  EXPECT_FALSE(tui::MouseInfo.inUse);
  EXPECT_NE(testing::ReadBytes("ZAV.INI").find("MouseDriver=ON\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zav::shell
