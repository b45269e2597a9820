/*
 * Tests PickPlayer, which lets the user choose one of a category's players with a bar over the
 * drawn list, and DrawPlayerLine, which draws one line of it. The fixture builds the category and
 * paints the panel, because the picker works on top of that screen and must leave it as it was.
 * Keys, clicks and checks are queued first, and PickPlayer then reads them until it returns a
 * record's address or null. Results are compared by address, so the records must not move during
 * the call.
 */
#include "players/player_line.h"
#include "players/player_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player_list.h"
#include "platform/mouse_driver.h"
#include "platform/text.h"
#include "support/screen_fixture.h"
#include "tui/colour_scheme.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"

namespace zav::players {
namespace {

using namespace tui;

using namespace zav::platform::literals;

// Tab and Shift-Tab share scan code 0x0F: the tables send Tab with character 9 and Shift-Tab with
// character 0.
constexpr std::uint8_t kUp = 0x48, kDown = 0x50, kPgDn = 0x51, kShiftTab = 0x0F;

// A category of `count` players NOM01 PRENOM01, NOM02 PRENOM02, ... over
// a panel that shows the first 21 of them, as the management menu leaves it.
class PlayerPickerTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ColourScheme = kColourScheme;
    ResetMouse();
    InitMouse();
  }

  void Players(int count) {
    players_.clear();
    // The category links to the vector's elements by address. Room is reserved first, since
    // growing the vector would move the records and leave the links dangling.
    players_.reserve(count);
    category_ = core::CategoryRecord{};
    for (int i = 1; i <= count; ++i) {
      players_.emplace_back();
      players_.back().lastName.assign(Numbered("NOM", i));
      players_.back().firstName.assign(Numbered("PRENOM", i));
      core::AppendPlayer(category_, &players_.back());
    }
    category_.registeredCount = static_cast<std::uint16_t>(count);
    // The first value is for monochrome and the second for colour, which gives the panel 0x70 or
    // 0x1E in the checks below.
    SetBackground(Pick(7, 1));
    SetForeground(Pick(0, 14));
    const core::PlayerRecord* p = category_.firstPlayer;
    // Rows 2 to 22 hold 21 lines. Past the last player p stays null and the placeholder is drawn,
    // so five players leave 16 dotted lines.
    for (int row = 2; row <= 22; ++row) {
      GoTo(42, row);
      WriteText(std::string(35, ' '));
      DrawPlayerLine(44, row, p);
      if (p != nullptr) p = p->next;
    }
  }

  static std::string Numbered(const std::string& stem, int i) {
    return stem + (i < 10 ? "0" : "") + std::to_string(i);
  }
  core::PlayerRecord* Player(int i) { return &players_[i - 1]; }

  std::vector<core::PlayerRecord> players_;
  core::CategoryRecord category_;
};

TEST_F(PlayerPickerTest, OpensWithItsStatusLineAndTitleAndOnlyTheBar) {
  Players(30);
  const std::string panel = script().Dump();
  script().Then([&] {
    EXPECT_EQ(Text(0, 24, 79), " Sélectionnez avec ENTER ou avec la souris (ESCAPE = Annuler)          F1-Aide ");
    EXPECT_EQ(Text(26, 0, 28), "   SELECTION D'UN JOUEUR    ");
    // The bar is a line's 31 columns, 44 to 74, plus one on either side; the cells around it keep
    // the panel's attribute.
    for (int column = 43; column <= 75; ++column) EXPECT_EQ(Attr(column, 2), 0x6F) << column;
    EXPECT_EQ(Attr(42, 2), 0x1E);
    EXPECT_EQ(Attr(76, 2), 0x1E);
    EXPECT_EQ(Attr(43, 3), 0x1E);
    // A dump row is 80 characters and a line end, so offset 81 skips the title row, and 23 * 81
    // stops before the status line.
    const std::string now = script().Dump();
    // Rows 1 to 23 are as the panel left them.
    EXPECT_EQ(now.substr(81, 23 * 81), panel.substr(81, 23 * 81));
    EXPECT_TRUE(platform::MouseDriverShowing());
  });
  script().Key(zav::testing::kEscape);
  EXPECT_EQ(PickPlayer(category_), nullptr);
}

TEST_F(PlayerPickerTest, MonochromeBarIsWhiteOnBlack) {
  // SetUp has already started in colour, so the screen and the scheme are switched before
  // Players() paints the panel.
  StartScreen(false);
  ColourScheme = kMonochromeScheme;
  ResetMouse();
  Players(3);
  script().Then([&] {
    EXPECT_EQ(Attr(43, 2), 0x0F);
    EXPECT_EQ(Text(44, 2, 31), "NOM01           PRENOM01       ");
  });
  script().Key(0, kDown).Then([&] {
    EXPECT_EQ(Attr(43, 2), 0x70);
    EXPECT_EQ(Attr(75, 3), 0x0F);
  });
  script().Key(zav::testing::kEnter);
  EXPECT_EQ(PickPlayer(category_), Player(2));
}

struct ChoiceCase {
  const char* what;
  int count;
  std::vector<std::pair<int, int>> keys;  // (character, scan); a click as (-column, row)
  int chosen;                             // 0 for none
};

// With 30 players the last page begins at 30 - 21 + 1 = 10. PgDn goes there, so a click on row 5,
// the fourth line, gives 13, and Up after the scroll bar's PgDn gives 9. Column 76 still belongs
// to a line, while 77 is the scroll bar.
const ChoiceCase kChoices[] = {
    {"Enter on the current player", 30, {{0, kDown}, {0, kDown}, {0, kDown}, {13, 28}}, 4},
    {"Tab and Shift-Tab move the bar", 30, {{9, 15}, {9, 15}, {9, 15}, {0, kShiftTab}, {13, 28}}, 3},
    {"Escape chooses nobody", 30, {{0, kDown}, {27, 1}}, 0},
    {"a click on a line chooses its player", 30, {{0, kPgDn}, {-50, 5}}, 13},
    {"a click on the last column of a line", 30, {{-76, 22}}, 21},
    {"the scroll bar's End, then Enter", 30, {{-77, 22}, {13, 28}}, 30},
    {"the scroll bar's PgDn, then Up and Enter", 30, {{-77, 21}, {0, kUp}, {13, 28}}, 9},
    {"a click on a placeholder does nothing", 5, {{-50, 10}, {-50, 7}, {13, 28}}, 1},
    {"a click beside the list does nothing", 5, {{-41, 3}, {-50, 23}, {-50, 1}, {13, 28}}, 1},
    {"one player: the moves do nothing", 1, {{0, kDown}, {-77, 22}, {0, kPgDn}, {13, 28}}, 1},
};

TEST_F(PlayerPickerTest, ReturnsThePlayerChosenByKeysAndClicks) {
  for (const ChoiceCase& c : kChoices) {
    SCOPED_TRACE(c.what);
    StartScreen(true);
    ResetMouse();
    InitMouse();
    Players(c.count);
    const std::string before = testing::FullDump();
    // Hiding and showing the mouse must balance by the time the picker returns, whichever way it
    // is left.
    const int hidden = platform::MouseDriver.hideCount;
    for (auto [character, scan] : c.keys) {
      if (character < 0) script().Click(-character, scan);
      else script().Key(static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(scan));
    }
    EXPECT_EQ(PickPlayer(category_), c.chosen == 0 ? nullptr : Player(c.chosen));
    EXPECT_TRUE(script().ScriptEmpty());
    // The panel is back as it was, first 21 players and all.
    EXPECT_EQ(testing::FullDump(), before);
    EXPECT_EQ(platform::MouseDriver.hideCount, hidden);
  }
}

TEST_F(PlayerPickerTest, ACategoryWithoutPlayersGivesNobodyWithoutOpening) {
  Players(0);
  const std::string before = testing::FullDump();
  // This Enter must still be queued afterwards, which shows that PickPlayer returned without
  // reading input.
  script().Key(zav::testing::kEnter);
  EXPECT_EQ(PickPlayer(category_), nullptr);
  EXPECT_FALSE(script().ScriptEmpty());
  EXPECT_EQ(testing::FullDump(), before);
}

TEST_F(PlayerPickerTest, PlayerLineBlanksItsAreaBeforeTheNames) {
  GoTo(10, 4);
  WriteText(std::string(40, 'X'));
  GoTo(10, 5);
  WriteText(std::string(40, 'X'));
  core::PlayerRecord p;
  p.lastName.assign("MÜLLER"_cp);
  p.firstName.assign("JOSÉ"_cp);
  DrawPlayerLine(10, 4, &p);
  DrawPlayerLine(10, 5, nullptr);
  // A line is 15 columns, a blank and 15 more, 31 in all, so the X in the 32nd column must survive
  // and those before it must not.
  EXPECT_EQ(Text(10, 4, 32), "MÜLLER          JOSÉ           X");
  EXPECT_EQ(Text(10, 5, 32), "............... ...............X");
}

}  // namespace
}  // namespace zav::players
