/*
 * Puts the global state of the screen, mouse and timers into a known start for a test, paints a
 * recognisable pattern and compares what was drawn with a stored file. SetUp goes through
 * StartScreen, and UseScheme goes through it again before adding scheme, timers, mouse and
 * categories. FullDump reads whichever console is installed, so StartScreen has to come first.
 */
#include "support/screen_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/allocation.h"
#include "core/category_table.h"
#include "core/report.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/ticks.h"
#include "platform/video.h"
#include "settings/settings.h"
#include "tui/colour_scheme.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"
#include "tui/timers.h"

namespace zav::testing {

void ScreenTest::SetUp() {
  settings::ResetSettings();
  StartScreen(true);
}

void ScreenTest::StartScreen(bool colours) {
  platform::DisplayInfo info;
  info.colours = colours;
  info.mouse = true;
  console_ = std::make_unique<platform::ScriptConsole>(info);
  // The platform gets a bare pointer while console_ keeps ownership, so TearDown installs null
  // before the member is destroyed.
  platform::InstallConsole(console_.get());
  platform::ResetBiosVideo(80, 25, colours);
  platform::ResetMouseDriver(true);
  platform::ClearKeyBuffer();
  platform::SetTickHandler(nullptr);
  platform::SetTickHorizon(nullptr);
  platform::SetActivityHook(nullptr);
  tui::ResetScreenLayer();
  std::uint8_t status = 0;
  tui::ScreenInit(status);
  tui::SetVideoMode(colours ? 3 : 7);
}

void ScreenTest::UseScheme(bool colours) {
  StartScreen(colours);
  tui::ColourScheme = colours ? tui::kColourScheme : tui::kMonochromeScheme;
  tui::ResetTimers();
  tui::ResetMouse();
  // A failed ASSERT returns from UseScheme only: the category table is then not reset, and the
  // caller goes on.
  ASSERT_TRUE(tui::InitMouse());
  core::ResetCategoryTable();
}

// Nothing a test changed in the program's global state outlives it.
void ScreenTest::TearDown() {
  tui::ColourScheme = tui::kColourScheme;
  settings::ResetSettings();
  tui::ResetTimers();
  tui::ResetMouse();
  core::ResetCategoryTable();
  core::SetAllocationBudget(-1);
  core::SetErrorReporter(nullptr);
  platform::SetTickHandler(nullptr);
  platform::InstallConsole(nullptr);
}

void ScreenTest::PaintBusyScreen() {
  for (int row = 0; row < 25; ++row) {
    tui::SetBackground(static_cast<std::uint8_t>(row % 8));
    // Modulo 8 the foreground is one ahead of the background, so the text never has its
    // background's colour: row 7 gives 0 on 7.
    tui::SetForeground(static_cast<std::uint8_t>((row + 9) % 16));
    tui::GoTo(0, row);
    std::string line;
    for (int column = 0; column < 80; ++column) line += static_cast<char>('a' + (row + column) % 26);
    tui::WriteText(line);
  }
  tui::SetWindow(5, 3, 70, 20);
  tui::SetBackground(1);
  tui::SetForeground(128 + 14);
  // Counted from the window's corner, so the cursor lands on screen column 5 + 4 = 9, row 3 + 6 =
  // 9.
  tui::GoTo(4, 6);
}

std::string FullDump() {
  // The cast is unchecked, so the installed console must be a ScriptConsole.
  platform::ScriptConsole* c = static_cast<platform::ScriptConsole*>(platform::CurrentConsole());
  return c->Dump() + "\n" + c->AttrDump();
}

void ExpectGolden(const std::string& name, const std::string& actual) {
  std::string path = std::string(ZAV_GOLDEN_DIR) + "/" + name;
  const char* update = std::getenv("ZAV_UPDATE_GOLDEN");
  // Only the exact value "1" writes the file, and that run then compares nothing.
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in.good()) << "missing golden file " << path << " (run with ZAV_UPDATE_GOLDEN=1)";
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(expected.str(), actual) << "screen differs from " << path;
}

}  // namespace zav::testing
