/*
 * Drives the category chooser with scripted keys and clicks and checks the returned category, the
 * colours of the list and the screen left behind. Input is queued first and the chooser called
 * afterwards; callbacks queued between inputs look at the screen while the chooser is still open.
 * Most tests go through one helper that queues the inputs, calls the chooser and requires the
 * queue to be used up. Slots in the shared category table decide whether a choice is accepted, so
 * the table is set up before the call.
 */
#include "shell/category_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_fixture.h"
#include "shell/category_list.h"
#include "shell/main_menu.h"
#include "tui/input_loop.h"
#include "tui/screen_layer.h"

namespace zav::shell {
namespace {

using namespace menutest;
namespace scan = tui::scan;

class ChooserTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    DrawCategoryBox();
  }
  void FillAll() {
    for (int n = 1; n <= core::kCategoryCount; ++n) UseSlot(n, "CAT", core::kPools);
  }
  // Returns the chosen category, or 0 after Escape. The queue must be empty afterwards: a choice
  // accepted too early would leave inputs behind, even if the number returned happened to be
  // right.
  int Choose(int mode, const std::vector<Input>& inputs) {
    Script(inputs);
    const int result = ChooseCategory(mode);
    EXPECT_TRUE(script().ScriptEmpty()) << "the chooser closed before its last input";
    return result;
  }
  // Rows and bar, by scheme.
  std::uint8_t RowAttr() const { return tui::InColour() ? 0x1E : 0x70; }
  std::uint8_t BarAttr() const { return tui::InColour() ? 0x6F : 0x0F; }
  // The bar spans columns 47 to 75 of its row. Columns 46 and 76 belong to the list but keep the
  // row colour, so a bar drawn one cell too wide fails here.
  void ExpectBarOn(int category) {
    for (int n = 1; n <= core::kCategoryCount; ++n) {
      const int row = CategoryRow(n);
      const std::uint8_t want = n == category ? BarAttr() : RowAttr();
      EXPECT_EQ(Attr(47, row), want) << "category " << n;
      EXPECT_EQ(Attr(75, row), want) << "category " << n;
      EXPECT_EQ(Attr(46, row), RowAttr()) << "category " << n;
      EXPECT_EQ(Attr(76, row), RowAttr()) << "category " << n;
    }
  }
};

TEST_F(ChooserTest, OverTheMainMenu) {
  std::string dump;
  // The dump is taken after the letter has opened the chooser and before Escape closes it. The
  // inputs that follow let RunMainMenu return.
  script().Key('g', 0x22).Then([&] { dump = testing::FullDump(); });
  Script(std::vector<Input>{kEscape, Key('q', 0x10), kNo, kYes});
  RunMainMenu();
  testing::ExpectGolden("category_chooser.txt", dump);
}

TEST_F(ChooserTest, KeysMoveTheBar) {
  struct Case {
    const char* what;
    std::vector<Input> moves;
    int reached;
  };
  // The bar starts on category 1. Cases that expect 1 from a moving key first go to 20 with End,
  // so a key that did nothing would return 20 and fail.
  const Case cases[] = {
      {"Down", {Extended(scan::kDown)}, 2},
      {"Tab", {kTab}, 2},
      {"Up wraps", {Extended(scan::kUp)}, 20},
      {"Shift-Tab wraps", {Extended(scan::kShiftTab)}, 20},
      {"Down wraps", {Extended(scan::kEnd), Extended(scan::kDown)}, 1},
      {"End", {Extended(scan::kEnd)}, 20},
      {"PgDn", {Extended(scan::kPgDn)}, 20},
      {"Ctrl-End", {Extended(scan::kCtrlEnd)}, 20},
      {"Ctrl-PgDn", {Extended(scan::kCtrlPgDn)}, 20},
      {"Home", {Extended(scan::kEnd), Extended(scan::kHome)}, 1},
      {"PgUp", {Extended(scan::kEnd), Extended(scan::kPgUp)}, 1},
      {"Ctrl-Home", {Extended(scan::kEnd), Extended(scan::kCtrlHome)}, 1},
      {"Ctrl-PgUp", {Extended(scan::kEnd), Extended(scan::kCtrlPgUp)}, 1},
      {"Right is not a move", {Extended(scan::kRight)}, 1},
      {"Left is not a move", {Extended(scan::kLeft)}, 1},
      {"F1", {Extended(scan::kF1)}, 1},
      {"Ctrl-F4", {Extended(scan::kCtrlF4)}, 1},
      {"letter", {Key('a', 0x1E)}, 1},
  };
  for (const Case& c : cases) {
    std::vector<Input> inputs = c.moves;
    // Enter turns the bar's position into the return value, which works only while the slot
    // reached is unused.
    inputs.push_back(kEnter);
    EXPECT_EQ(Choose(kChooseUnused, inputs), c.reached) << c.what;
  }
}

// A refused Enter leaves the chooser open with the bar in place. With only slot 4 in use and an
// unused one wanted, three Downs reach 4, Enter is refused, and one more Down and Enter return 5.
TEST_F(ChooserTest, EachModeAcceptsItsSlotsOnly) {
  enum Fill { kNone, kAll, kFourth };
  struct Case {
    const char* what;
    Fill fill;
    int mode;
    std::vector<Input> inputs;
    int result;
  };
  const Input down = Extended(scan::kDown);
  const Case cases[] = {
      {"all unused, in use wanted", kNone, kChooseInUse,
       {kEnter, down, kEnter, Extended(scan::kEnd), kEnter, kEscape}, 0},
      {"all unused, unused wanted", kNone, kChooseUnused, {down, down, kEnter}, 3},
      {"all in use, unused wanted", kAll, kChooseUnused, {kEnter, Extended(scan::kUp), kEnter, kEscape}, 0},
      {"all in use, in use wanted", kAll, kChooseInUse, {Extended(scan::kEnd), kEnter}, 20},
      {"one in use, in use wanted", kFourth, kChooseInUse, {kEnter, down, down, down, kEnter}, 4},
      {"one in use, unused wanted", kFourth, kChooseUnused, {down, down, down, kEnter, down, kEnter}, 5},
      {"escape at once", kNone, kChooseUnused, {kEscape}, 0},
  };
  for (const Case& c : cases) {
    // Slots filled for the previous case would otherwise still count as in use.
    core::ResetCategoryTable();
    if (c.fill == kAll) FillAll();
    if (c.fill == kFourth) UseSlot(4, "MINIMES", 8);
    EXPECT_EQ(Choose(c.mode, c.inputs), c.result) << c.what;
  }
}

TEST_F(ChooserTest, ClicksInTheListChooseAndOthersAreIgnored) {
  struct Case {
    const char* what;
    int mode;
    std::vector<Input> inputs;
    int result;
  };
  // The clickable area is columns 46 to 76 and rows 3 to 22, category n lying on row n + 2, so row
  // 12 gives 10. A click there chooses without Enter. After a click outside, Enter returns 1,
  // which shows the bar has not moved.
  const Case cases[] = {
      {"first row, left edge", kChooseUnused, {Click(46, 3)}, 1},
      {"last row, right edge", kChooseUnused, {Click(76, 22)}, 20},
      {"middle", kChooseUnused, {Click(60, 12)}, 10},
      {"left of the list", kChooseUnused, {Click(45, 10), kEnter}, 1},
      {"right of the list", kChooseUnused, {Click(77, 10), kEnter}, 1},
      {"header row", kChooseUnused, {Click(60, 2), kEnter}, 1},
      {"bottom edge", kChooseUnused, {Click(60, 23), kEnter}, 1},
      {"main menu", kChooseUnused, {Click(20, 10), kEnter}, 1},
      {"refused slot", kChooseInUse, {Click(60, 12), kEnter, kEscape}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(c.mode, c.inputs), c.result) << c.what;
}

TEST_F(ChooserTest, BarStatusAndTitleInBothSchemes) {
  for (bool colours : {true, false}) {
    UseScheme(colours);
    // The box is drawn again so that its cells take the attributes of the scheme just selected.
    DrawCategoryBox();
    script().Then([&] {
      ExpectBarOn(1);
      EXPECT_EQ(Text(0, 24, 79).rfind(" Sélectionnez avec ENTER ou avec la souris (ESCAPE = Annuler)", 0), 0u);
      EXPECT_EQ(Text(26, 0, 28), " SELECTION D'UNE CATEGORIE  ");
      EXPECT_TRUE(platform::MouseDriverShowing());
    });
    script().Key(0, scan::kDown).Then([&] { ExpectBarOn(2); });
    // No slot is in use here, so the click on category 10 is refused: the bar moves there and the
    // chooser stays open for the check.
    script().Click(60, 12).Then([&] { ExpectBarOn(10); });
    script().Key(zav::testing::kEscape);
    EXPECT_EQ(ChooseCategory(kChooseInUse), 0) << colours;
  }
}

TEST_F(ChooserTest, PutsBackTheScreenAndTheCallersState) {
  tui::SetWindow(2, 3, 40, 20);
  tui::SetBackground(5);
  tui::SetForeground(128 + 11);
  tui::GoTo(7, 4);
  const std::string before = testing::FullDump();
  const tui::ScreenStateRecord state = tui::ScreenState;
  // Compared again at the end, so hiding and showing the mouse pointer must balance over the call.
  const int hidden = platform::MouseDriver.hideCount;
  // Row 20 is category 18. The Down and F1 before it make the chooser redraw and handle an ignored
  // key before the screen is compared.
  EXPECT_EQ(Choose(kChooseUnused, {Extended(scan::kDown), Extended(scan::kF1), Click(60, 20)}), 18);
  EXPECT_EQ(testing::FullDump(), before);
  EXPECT_EQ(tui::ScreenState.windowLeft, state.windowLeft);
  EXPECT_EQ(tui::ScreenState.windowBottom, state.windowBottom);
  EXPECT_EQ(tui::ScreenState.cursorColumn, state.cursorColumn);
  EXPECT_EQ(tui::ScreenState.cursorRow, state.cursorRow);
  EXPECT_EQ(tui::ScreenState.attribute, state.attribute);
  EXPECT_EQ(platform::MouseDriver.hideCount, hidden);
}

}  // namespace
}  // namespace zav::shell
