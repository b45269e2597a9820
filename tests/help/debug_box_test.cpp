// The debug box: its layout with known figures, the keys that close it, and
// what it shows when the mouse or the disk figure is missing.
#include "help/debug_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/file_result.h"
#include "tui/help_topics.h"
#include "platform/mouse_driver.h"
#include "platform/text.h"
#include "support/screen_fixture.h"
#include "tui/detection.h"
#include "tui/error_box.h"
#include "tui/input_loop.h"
#include "tui/mouse.h"

namespace zav::help {
namespace {

using namespace platform::literals;
using testing::Click;
using testing::Extended;
using testing::Input;
using testing::kEnter;
using testing::kEscape;
using testing::Key;

// Figures() is handed over as a plain function and takes no arguments, so a test varies the disk
// figure through this global.
bool gDiskKnown = true;
std::vector<int> gHelpTopics;
int gDebugBoxes = 0;

DebugFigures Figures() {
  DebugFigures f;
  f.memoryKnown = true;
  f.freeMemory = 8000000000ULL;  // more than 32 bits hold
  // This is 2 to the power 32, one more than 32 bits hold, so a value cut to 32 bits would show as
  // 0.
  f.largestBlock = 4294967296ULL;
  f.diskKnown = gDiskKnown;
  f.freeDiskBytes = 123456789;
  f.cs = 0x33, f.ds = 0, f.ss = 0x2B, f.sp = 0xBEEF;
  return f;
}

class DebugBoxTest : public testing::ScreenTest {
 protected:
  // ClosesOnlyOnEnterOrO also calls this between its cases, so it has to clear what the previous
  // box left in the globals.
  void SetUp() override {
    UseScheme(true);
    gDiskKnown = true;
    gHelpTopics.clear();
    gDebugBoxes = 0;
    SetDebugFiguresSource(Figures);
    // The hooks record instead of opening anything: F1 leaves its topic in gHelpTopics and Ctrl-F4
    // would raise gDebugBoxes.
    tui::SetHelpHooks([](int topic) { gHelpTopics.push_back(topic); }, [] { ++gDebugBoxes; });
    tui::Detected = {"PC/AT", "VGA", "Couleur analogique", std::string("(Erreur de détection)"_cp), "0.0"};
    storage::SetLastFileName("MATCHES.ZAV");
  }
  void TearDown() override {
    SetDebugFiguresSource(nullptr);
    tui::SetHelpHooks(nullptr, nullptr);
    tui::Detected = {};
    storage::SetLastFileName("");
    ScreenTest::TearDown();
  }
};

TEST_F(DebugBoxTest, Layout) {
  for (bool colours : {true, false}) {
    UseScheme(colours);
    // ShowDebugBox does not return until a key closes it, so the comparison is queued beforehand
    // and runs while the box is on the screen.
    script().Then([colours] {
      testing::ExpectGolden(colours ? "debug_box_colour.txt" : "debug_box_mono.txt", testing::FullDump());
    });
    script().Key(zav::testing::kEnter);
    ShowDebugBox();
  }
}

TEST_F(DebugBoxTest, ClosesOnlyOnEnterOrO) {
  struct Case {
    const char* what;
    std::vector<Input> inputs;  // the last one closes
  } cases[] = {
      {"Enter", {kEnter}},
      {"O", {Key('O', 0x18)}},
      {"o", {Key('o', 0x18)}},
      {"Alt-O", {Extended(0x18)}},
      {"Escape, other keys and clicks do nothing", {kEscape, Key('x', 0x2D), Click(38, 22), Extended(0x50), kEnter}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const std::string before = testing::FullDump();
    const int hideCount = platform::MouseDriver.hideCount;
    Script(c.inputs);
    ShowDebugBox();
    // An input left in the script would mean that the box closed before the last one, so this is
    // what proves that Escape and the click are ignored.
    EXPECT_TRUE(script().ScriptEmpty());
    EXPECT_EQ(testing::FullDump(), before);
    // Hides and shows of the mouse pointer must balance, whichever key closed the box.
    EXPECT_EQ(platform::MouseDriver.hideCount, hideCount);
  }
}

TEST_F(DebugBoxTest, F1OpensItsTopicAndCtrlF4DoesNotOpenItAgain) {
  Script(std::vector<Input>{Extended(0x3B), Extended(0x61), kEnter});
  ShowDebugBox();
  EXPECT_EQ(gHelpTopics, std::vector<int>{tui::topic::kDebugBox});
  // The box is already open when Ctrl-F4 arrives, so its hook must not be called from inside.
  EXPECT_EQ(gDebugBoxes, 0);
}

TEST_F(DebugBoxTest, WithoutMouseOrDiskFigure) {
  tui::ReleaseMouse();
  gDiskKnown = false;
  script().Then([this] {
    // The length counts screen cells, not bytes: these 41 cells hold three é, which take two bytes
    // apiece in UTF-8.
    EXPECT_EQ(Text(20, 8, 41), "(Driver désactivé ou Erreur de détection)");
    EXPECT_EQ(Text(23, 9, 2), "? ");
    EXPECT_EQ(Text(35, 10, 2), "? ");
    EXPECT_EQ(Text(47, 19, 9), "(Erreur) ");
  });
  script().Key(zav::testing::kEnter);
  ShowDebugBox();
}

}  // namespace
}  // namespace zav::help
