/*
 * Drives a pick list with keys, clicks and direct calls over a simulated screen, then checks the
 * bar, the lines drawn and the cells shown. Most tests begin with Open, which fills numbers_,
 * wires the callbacks to it, paints the starting lines and opens the list; the closing test builds
 * its list by hand and lets RunPickList read the keys. Press and ClickAt pass events to
 * HandlePickEvent, and the callbacks log rows in drawn_ and results in actions_. Open clears
 * neither log, so a check on one covers everything since its last clear. ExpectScreenMatchesState
 * compares the screen and line table with firstShown and currentRow.
 */
#include "tui/pick_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "support/screen_fixture.h"

namespace zav::tui {
namespace {

// An extended key has character 0; Tab, Enter, Esc and 'x' are characters.
const std::map<std::string, InputEvent> kKeys = [] {
  // The flag must tell the two kinds apart because their codes overlap: 0x50 is Down as an
  // extended key and the letter P as a character.
  auto ext = [](std::uint8_t code) { return InputEvent{InputEvent::Kind::kKey, true, code, 0, 0}; };
  auto chr = [](std::uint8_t code) { return InputEvent{InputEvent::Kind::kKey, false, code, 0, 0}; };
  return std::map<std::string, InputEvent>{
      {"Home", ext(0x47)},    {"CtrlHome", ext(0x77)}, {"CtrlPgUp", ext(0x84)}, {"End", ext(0x4F)},
      {"CtrlEnd", ext(0x75)}, {"CtrlPgDn", ext(0x76)}, {"Up", ext(0x48)},       {"Down", ext(0x50)},
      {"PgUp", ext(0x49)},    {"PgDn", ext(0x51)},     {"ShiftTab", ext(0x0F)}, {"Tab", chr(9)},
      {"Left", ext(0x4B)},    {"F1", ext(0x3B)},       {"CtrlF4", ext(0x61)},   {"x", chr('x')},
      {"Space", chr(' ')},
  };
}();

// The two geometries of the lists: 21 lines on rows 2-22 over columns
// 42-76, and 20 lines on rows 3-22 over columns 2-76.
PickListConfig Geometry(int v, bool tab) {
  // Only 21 selects the first layout; another v gets the second layout's columns. The bar is inset
  // by one column in the first, ending at 43 + 33 - 1 = 75, and spans the whole list in the
  // second, ending at 2 + 75 - 1 = 76. Column 77 lies just past listRight, so the scroll bar and
  // the lines share no cell.
  PickListConfig c;
  c.visibleLines = v;
  c.topRow = v == 21 ? 2 : 3;
  c.barColumn = v == 21 ? 43 : 2;
  c.barWidth = v == 21 ? 33 : 75;
  c.scrollBarColumn = 77;
  c.listLeft = v == 21 ? 42 : 2;
  c.listRight = 76;
  c.tabMoves = tab;
  c.helpTopic = 5;
  c.colours = {1, 14, 6, 15};
  return c;
}

// Background times 16 plus foreground, from the colours in Geometry: 1 * 16 + 14 = 0x1E for a
// line, 6 * 16 + 15 = 0x6F for the bar. A change there needs the same change here.
constexpr std::uint8_t kLineAttr = 0x1E, kBarAttr = 0x6F;

// A list of numbers, each item pointing at its number.
using NumberList = PickList<const int>;

// WhatWasRedrawn picks the value from the rows drawn. kBar is a changed position with no line
// drawn, a scroll value is one line drawn at an edge, and kOther is a pattern that no case
// expects, so it fails the test.
enum class Redraw { kNothing, kBar, kAll, kScrollUp, kScrollDown, kOther };

// A list of `count` numbered items over a screen with a mark on either
// side of the list's rectangle on every list row.
class PickListTest : public testing::ScreenTest {
 protected:
  // Builds a fresh list on each call, so a table test can call it once per case. count must be at
  // least 1, because first and last take the address of an element.
  void Open(int v, int count, bool tab = true) {
    StartScreen(true);
    // Sized before any address is handed out: the list's items are pointers into this vector, and
    // growing it later could move the elements and leave them dangling.
    numbers_.assign(count, 0);
    for (int i = 0; i < count; ++i) numbers_[i] = i + 1;
    list_ = NumberList{};
    list_.config = Geometry(v, tab);
    list_.on.first = [this]() -> const int* { return &numbers_.front(); };
    list_.on.last = [this]() -> const int* { return &numbers_.back(); };
    // The stored value doubles as the item's place, so a neighbour is found without a search: 3
    // leads to Item(4), and the value equal to Count() gives null, which ends the sequence.
    list_.on.next = [this](const int* i) -> const int* { return Number(i) == Count() ? nullptr : Item(Number(i) + 1); };
    list_.on.previous = [this](const int* i) -> const int* { return Number(i) == 1 ? nullptr : Item(Number(i) - 1); };
    // Logging the row is what lets WhatWasRedrawn see the list's repainting. A null item is a row
    // past the end; its placeholder is four characters wide like the label of a number up to 99,
    // so either one fully covers the other.
    list_.on.drawLine = [this](int row, const int* item) {
      drawn_.push_back(row);
      GoTo(list_.config.listLeft + 1, row);
      WriteText(Label(item == nullptr ? 0 : Number(item)));
    };
    list_.on.enter = [this](NumberList& l) { actions_.push_back("enter " + Label(Number(CurrentItem(l)))); };
    list_.on.escape = [this](NumberList&) { actions_.push_back("escape"); };
    // LineItem is null on a row without an item and Number reads through the pointer, so this
    // relies on the list running the action only where an item stands.
    list_.on.click = [this](NumberList& l, int row) {
      actions_.push_back("click " + std::to_string(row) + " " + Label(Number(LineItem(l, row))));
    };
    // A scroll one column too wide would carry these marks along and leave a gap in the row it
    // opens, which ExpectScreenMatchesState would find.
    for (int r = 0; r < 25; ++r) {
      GoTo(list_.config.listLeft - 1, r);
      WriteText("<");
      GoTo(list_.config.listRight + 1, r);
      WriteText(">");
    }
    // The screen under the list already shows its first lines, as the
    // management menu's panel does.
    SetBackground(1);
    // With background 1 this makes kLineAttr, which the checks expect even on lines that the list
    // has not drawn itself.
    SetForeground(14);
    const PickListConfig& c = list_.config;
    for (int k = 1; k <= v; ++k) {
      GoTo(c.listLeft, c.topRow + k - 1);
      WriteText(std::string(c.listRight - c.listLeft + 1, ' '));
      GoTo(c.listLeft + 1, c.topRow + k - 1);
      WriteText(Label(k <= count ? k : 0));
    }
    // Opening comes after the painting because it puts the bar on the first row; lines painted
    // later would wipe out the bar's colour.
    OpenPickList(list_, static_cast<std::uint16_t>(count));
  }

  // Sends keys by their names in kKeys, separated by spaces: "PgDn Down*5" is one PgDn and five
  // Downs. An empty string sends nothing, and an unknown name makes at() throw.
  void Press(const std::string& keys) {
    std::istringstream in(keys);
    std::string token;
    while (in >> token) {
      int times = 1;
      if (std::size_t star = token.find('*'); star != std::string::npos) {
        // The count has to be read before the resize, which cuts the star and the digits off the
        // name.
        times = std::stoi(token.substr(star + 1));
        token.resize(star);
      }
      for (int i = 0; i < times; ++i) HandlePickEvent(list_, kKeys.at(token));
    }
  }

  void ClickAt(int column, int row) {
    InputEvent e;
    e.kind = InputEvent::Kind::kClick;
    e.column = column;
    e.row = row;
    HandlePickEvent(list_, e);
  }

  // The item numbers on the screen and in the line table agree with first
  // shown, the bar is on the current row only, and the marks beside the
  // list's rectangle never moved.
  void ExpectScreenMatchesState() {
    const PickListConfig& c = list_.config;
    for (int k = 1; k <= c.visibleLines; ++k) {
      // Row and item advance together from the top: with firstShown 25 and 21 lines the bottom row
      // has item 45. A number above Count() means a placeholder on the screen and null in the line
      // table.
      const int row = c.topRow + k - 1, number = list_.firstShown + k - 1;
      SCOPED_TRACE("row " + std::to_string(row));
      const int expected = number <= Count() ? number : 0;
      EXPECT_EQ(Text(c.listLeft + 1, row, 4), Label(expected));
      EXPECT_EQ(LineItem(list_, row), expected == 0 ? nullptr : Item(expected));
      const std::uint8_t attr = row == list_.currentRow ? kBarAttr : kLineAttr;
      // Looking at both ends of the bar catches one that starts late or stops short.
      EXPECT_EQ(Attr(c.barColumn, row), attr);
      EXPECT_EQ(Attr(c.barColumn + c.barWidth - 1, row), attr);
      EXPECT_EQ(Text(c.listLeft - 1, row, 1), "<");
      EXPECT_EQ(Text(c.listRight + 1, row, 1), ">");
    }
  }

  // Takes the position from before the key and reads drawn_, which must have been cleared just
  // before it. The comparison includes the order, so a full redraw counts as kAll only from top to
  // bottom. After a scroll one new line is enough: Down on row 22 of 45 items logs just row 22.
  Redraw WhatWasRedrawn(int firstShown, int row) const {
    const PickListConfig& c = list_.config;
    std::vector<int> all;
    for (int r = c.topRow; r < c.topRow + c.visibleLines; ++r) all.push_back(r);
    if (drawn_ == all) return Redraw::kAll;
    if (drawn_ == std::vector<int>{c.topRow}) return Redraw::kScrollUp;
    if (drawn_ == std::vector<int>{BottomRow(list_)}) return Redraw::kScrollDown;
    if (!drawn_.empty()) return Redraw::kOther;
    // A changed firstShown with no line drawn also ends up as kBar, so callers check firstShown
    // separately.
    return firstShown == list_.firstShown && row == list_.currentRow ? Redraw::kNothing : Redraw::kBar;
  }

  static std::string Label(int number) {
    if (number == 0) return "....";
    char text[16];
    std::snprintf(text, sizeof text, "#%02d ", number);
    return text;
  }
  int Count() const { return static_cast<int>(numbers_.size()); }
  static int Number(const int* item) { return *item; }
  // Numbers run from 1, so Item(1) is the address of numbers_[0]. The range is not checked.
  const int* Item(int number) const { return &numbers_[number - 1]; }

  std::vector<int> numbers_;
  NumberList list_;
  std::vector<int> drawn_;
  std::vector<std::string> actions_;
};

struct MoveCase {
  int v, count;
  const char* setup;  // keys, "Down*5" for five Downs
  const char* key;
  int firstShown, rowOffset;  // after the key; the row from the top row
  Redraw redraw;
};

constexpr Redraw kNothing = Redraw::kNothing, kBar = Redraw::kBar, kAll = Redraw::kAll,
                 kScrollUp = Redraw::kScrollUp, kScrollDown = Redraw::kScrollDown;

// The largest firstShown is count - v + 1, here 45 - 21 + 1 = 25. A page moves firstShown by v - 1
// within that limit and keeps the bar's row: from 1, PgDn gives 21, then 25 instead of 41. Once
// the limit is reached, the next PgDn only sends the bar to the bottom line, offset 20, and one
// more does nothing. PgUp mirrors this towards 1, so "Down*5 PgDn" followed by PgUp returns to
// offset 5.
const MoveCase kMoves[] = {
    // One item: nothing moves.
    {21, 1, "", "Home", 1, 0, kNothing},    {21, 1, "", "End", 1, 0, kNothing},
    {21, 1, "", "Up", 1, 0, kNothing},      {21, 1, "", "Down", 1, 0, kNothing},
    {21, 1, "", "PgUp", 1, 0, kNothing},    {21, 1, "", "PgDn", 1, 0, kNothing},
    {20, 1, "", "End", 1, 0, kNothing},     {20, 1, "", "PgDn", 1, 0, kNothing},
    // Exactly V items: the bar moves, the lines never do.
    {21, 21, "", "End", 1, 20, kBar},       {21, 21, "", "PgDn", 1, 20, kBar},
    {21, 21, "", "CtrlEnd", 1, 20, kBar},   {21, 21, "", "CtrlPgDn", 1, 20, kBar},
    {21, 21, "", "Down", 1, 1, kBar},       {21, 21, "Down*20", "Down", 1, 20, kNothing},
    {21, 21, "End", "Up", 1, 19, kBar},     {21, 21, "End", "Home", 1, 0, kBar},
    {21, 21, "End", "CtrlHome", 1, 0, kBar}, {21, 21, "End", "CtrlPgUp", 1, 0, kBar},
    {21, 21, "Down*5", "PgUp", 1, 0, kBar}, {21, 21, "", "PgUp", 1, 0, kNothing},
    {21, 21, "End", "PgDn", 1, 20, kNothing},
    {20, 20, "", "End", 1, 19, kBar},       {20, 20, "", "PgDn", 1, 19, kBar},
    {20, 20, "Down*19", "Down", 1, 19, kNothing},
    // V + 1 items.
    {21, 22, "", "End", 2, 20, kAll},       {21, 22, "Down*20", "Down", 2, 20, kScrollDown},
    {21, 22, "", "PgDn", 2, 0, kAll},       {21, 22, "Down*20", "PgDn", 2, 20, kAll},
    {21, 22, "PgDn", "PgDn", 2, 20, kBar},  {21, 22, "PgDn", "End", 2, 20, kBar},
    {21, 22, "PgDn", "Up", 1, 0, kScrollUp}, {21, 22, "End", "Home", 1, 0, kAll},
    {21, 22, "PgDn", "PgUp", 1, 0, kAll},   {21, 22, "End", "Down", 2, 20, kNothing},
    {20, 21, "", "End", 2, 19, kAll},       {20, 21, "Down*19", "Down", 2, 19, kScrollDown},
    {20, 21, "", "PgDn", 2, 0, kAll},       {20, 21, "PgDn", "Up", 1, 0, kScrollUp},
    // 45 items, 21 lines: page step 20, threshold 40, last first shown 25.
    {21, 45, "", "PgDn", 21, 0, kAll},      {21, 45, "PgDn", "PgDn", 25, 0, kAll},
    {21, 45, "PgDn*2", "PgDn", 25, 20, kBar}, {21, 45, "PgDn*3", "PgDn", 25, 20, kNothing},
    {21, 45, "Down*21", "PgDn", 22, 20, kAll}, {21, 45, "PgDn PgDn PgUp", "PgDn", 25, 0, kAll},
    {21, 45, "PgDn PgDn PgUp Down*21", "PgDn", 25, 20, kAll},
    {21, 45, "PgDn*2", "PgUp", 5, 0, kAll}, {21, 45, "PgDn", "PgUp", 1, 0, kAll},
    {21, 45, "PgDn Up", "PgUp", 1, 0, kAll}, {21, 45, "PgDn PgDn PgUp", "PgUp", 1, 0, kAll}, {21, 45, "Down*21 Up*20", "PgUp", 1, 0, kAll},
    {21, 45, "Down*5", "PgUp", 1, 0, kBar}, {21, 45, "", "PgUp", 1, 0, kNothing},
    {21, 45, "Down*5 PgDn", "PgUp", 1, 5, kAll},
    {21, 45, "", "End", 25, 20, kAll},      {21, 45, "PgDn*2", "End", 25, 20, kBar},
    {21, 45, "End", "End", 25, 20, kNothing}, {21, 45, "End", "Home", 1, 0, kAll},
    {21, 45, "Down*10", "Home", 1, 0, kBar}, {21, 45, "", "Home", 1, 0, kNothing},
    {21, 45, "Down*10", "Down", 1, 11, kBar}, {21, 45, "Down*10", "Up", 1, 9, kBar},
    {21, 45, "End", "Up", 25, 19, kBar},    {21, 45, "PgDn*2", "Up", 24, 0, kScrollUp},
    {21, 45, "Down*20", "Down", 2, 20, kScrollDown}, {21, 45, "End", "Down", 25, 20, kNothing},
    {21, 45, "", "Up", 1, 0, kNothing},
    // 45 items, 20 lines: page step 19, threshold 38, last first shown 26.
    {20, 45, "", "PgDn", 20, 0, kAll},      {20, 45, "PgDn", "PgDn", 26, 0, kAll},
    {20, 45, "PgDn*2", "PgDn", 26, 19, kBar}, {20, 45, "PgDn PgDn PgUp", "PgDn", 26, 0, kAll},
    {20, 45, "PgDn*2", "PgUp", 7, 0, kAll}, {20, 45, "PgDn", "PgUp", 1, 0, kAll},
    {20, 45, "PgDn Up", "PgUp", 1, 0, kAll},
    {20, 45, "", "End", 26, 19, kAll},      {20, 45, "End", "Home", 1, 0, kAll},
    {20, 45, "Down*19", "Down", 2, 19, kScrollDown}, {20, 45, "PgDn", "Up", 19, 0, kScrollUp},
    // Keys the list does not use.
    {21, 45, "Down*3", "Left", 1, 3, kNothing}, {21, 45, "Down*3", "x", 1, 3, kNothing},
    {21, 45, "Down*3", "F1", 1, 3, kNothing}, {21, 45, "Down*3", "CtrlF4", 1, 3, kNothing},
    {21, 45, "Down*3", "Space", 1, 3, kNothing},
};

std::string Describe(const MoveCase& c) {
  return "V=" + std::to_string(c.v) + " count=" + std::to_string(c.count) + " after [" + c.setup + "] " + c.key;
}

// The screen is compared both before and after the key, so a fault in the setup keys shows up
// apart from one in the key under test.
TEST_F(PickListTest, KeysMoveTheBarAndTheLines) {
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(Describe(c));
    Open(c.v, c.count);
    Press(c.setup);
    ExpectScreenMatchesState();
    const int firstShown = list_.firstShown, row = list_.currentRow;
    // Drops the rows drawn by the setup keys, so that the verdict rests on the key under test.
    drawn_.clear();
    Press(c.key);
    EXPECT_EQ(list_.firstShown, c.firstShown);
    EXPECT_EQ(list_.currentRow - list_.config.topRow, c.rowOffset);
    EXPECT_EQ(WhatWasRedrawn(firstShown, row), c.redraw);
    ExpectScreenMatchesState();
    // Nothing clears actions_ in this loop, so this covers the setup keys and the earlier cases
    // too.
    EXPECT_TRUE(actions_.empty());
  }
}

TEST_F(PickListTest, OpensOnTheFirstItemsWithoutDrawingThem) {
  for (int v : {21, 20}) {
    SCOPED_TRACE(v);
    Open(v, 45);
    EXPECT_TRUE(drawn_.empty());
    EXPECT_EQ(list_.firstShown, 1);
    EXPECT_EQ(list_.currentRow, list_.config.topRow);
    ExpectScreenMatchesState();
    Open(v, 3);
    ExpectScreenMatchesState();
  }
}

struct TabCase {
  bool tab;
  const char* setup;
  const char* key;
  int rowOffset;
  int firstShown;
};

// Where Tab works it scrolls at the edges like Up and Down: after PgDn, ShiftTab on the top row
// takes firstShown from 21 to 20. Without it the position stays as the setup left it.
const TabCase kTabs[] = {
    {true, "", "Tab", 1, 1},          {true, "Down*2", "ShiftTab", 1, 1},
    {true, "Down*20", "Tab", 20, 2},  {true, "PgDn", "ShiftTab", 0, 20},
    {false, "", "Tab", 0, 1},         {false, "Down*2", "ShiftTab", 2, 1},
    {false, "Down*20", "Tab", 20, 1}, {false, "PgDn", "ShiftTab", 0, 21},
};

TEST_F(PickListTest, TabAndShiftTabMoveOnlyWhereTheListHasThem) {
  for (const TabCase& c : kTabs) {
    SCOPED_TRACE(std::string(c.tab ? "with Tab: [" : "without Tab: [") + c.setup + "] " + c.key);
    Open(21, 45, c.tab);
    Press(c.setup);
    Press(c.key);
    EXPECT_EQ(list_.currentRow - list_.config.topRow, c.rowOffset);
    EXPECT_EQ(list_.firstShown, c.firstShown);
    ExpectScreenMatchesState();
  }
}

// The setup leaves firstShown at 21 with 21 lines and at 20 with 20 lines, the bar at offset 5 in
// both, and a click on a dead cell expects exactly that back. The three top and three bottom list
// rows act as keys, so the upper group starts at row 2 or 3 with the list while the lower one
// stays on rows 20 to 22.
struct ClickCase {
  int v;
  const char* setup;
  int column, row;
  int firstShown, rowOffset;
};

// From the middle of 45 items: first shown 21, the bar on the sixth line.
const ClickCase kScrollBar[] = {
    {21, "PgDn Down*5", 77, 2, 1, 0},    // Home
    {21, "PgDn Down*5", 77, 3, 1, 5},    // PgUp
    {21, "PgDn Down*5", 77, 4, 21, 4},   // Up
    {21, "PgDn Down*5", 77, 20, 21, 6},  // Down
    {21, "PgDn Down*5", 77, 21, 25, 5},  // PgDn
    {21, "PgDn Down*5", 77, 22, 25, 20}, // End
    {21, "PgDn Down*5", 77, 5, 21, 5},   // the track
    {21, "PgDn Down*5", 77, 19, 21, 5},
    {21, "PgDn Down*5", 77, 1, 21, 5},   // the frame
    {21, "PgDn Down*5", 77, 23, 21, 5},
    {21, "PgDn Down*5", 78, 2, 21, 5},   // beside the bar
    {20, "PgDn Down*5", 77, 3, 1, 0},
    {20, "PgDn Down*5", 77, 4, 1, 5},
    {20, "PgDn Down*5", 77, 5, 20, 4},
    {20, "PgDn Down*5", 77, 20, 20, 6},
    {20, "PgDn Down*5", 77, 21, 26, 5},
    {20, "PgDn Down*5", 77, 22, 26, 19},
    {20, "PgDn Down*5", 77, 2, 20, 5},
    {20, "PgDn Down*5", 77, 6, 20, 5},
};

TEST_F(PickListTest, ScrollBarClicksMoveAsTheirKeys) {
  for (const ClickCase& c : kScrollBar) {
    SCOPED_TRACE("V=" + std::to_string(c.v) + " click " + std::to_string(c.column) + "," + std::to_string(c.row));
    Open(c.v, 45);
    Press(c.setup);
    ClickAt(c.column, c.row);
    EXPECT_EQ(list_.firstShown, c.firstShown);
    EXPECT_EQ(list_.currentRow - list_.config.topRow, c.rowOffset);
    ExpectScreenMatchesState();
    EXPECT_TRUE(actions_.empty());
  }
}

TEST_F(PickListTest, ScrollBarDoesNothingOnASingleItem) {
  Open(21, 1);
  for (int row = 2; row <= 22; ++row) ClickAt(77, row);
  EXPECT_TRUE(drawn_.empty());
  EXPECT_EQ(list_.currentRow, 2);
  ExpectScreenMatchesState();
}

struct LineClickCase {
  int v, count;
  int column, row;
  const char* action;  // empty when the click does nothing
};

// The item is row - top row + 1: row 4 with top row 2 is item 3, and row 7 would be item 6 of 5, a
// placeholder. Columns 42 and 76 are still inside the list, 41 is not.
const LineClickCase kLineClicks[] = {
    {21, 5, 50, 4, "click 4 #03 "},  {21, 5, 42, 2, "click 2 #01 "},  {21, 5, 76, 6, "click 6 #05 "},
    {21, 5, 50, 7, ""},              {21, 5, 50, 22, ""},             {21, 5, 41, 3, ""},
    {21, 5, 50, 1, ""},              {21, 45, 60, 22, "click 22 #21 "}, {21, 45, 50, 23, ""},
    {20, 5, 2, 3, "click 3 #01 "},   {20, 5, 1, 3, ""},               {20, 5, 40, 8, ""},
    {20, 45, 76, 22, "click 22 #20 "}, {20, 45, 30, 2, ""},
};

TEST_F(PickListTest, ClicksOnLinesRunTheActionAndPlaceholdersDoNothing) {
  for (const LineClickCase& c : kLineClicks) {
    SCOPED_TRACE("V=" + std::to_string(c.v) + " count=" + std::to_string(c.count) + " click " +
                 std::to_string(c.column) + "," + std::to_string(c.row));
    Open(c.v, c.count);
    actions_.clear();
    ClickAt(c.column, c.row);
    EXPECT_EQ(actions_, std::string(c.action).empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.action});
    // A click leaves the bar where it was, even on another row; moving it would be up to the click
    // action.
    EXPECT_TRUE(drawn_.empty());
    EXPECT_EQ(list_.currentRow, list_.config.topRow);
  }
}

TEST_F(PickListTest, EnterAndEscapeRunTheirActions) {
  Open(21, 45);
  // PgDn makes 21 the first item and three Downs move the bar three lines below it, hence item 24
  // for Enter.
  Press("PgDn Down*3");
  Press("Space");
  HandlePickEvent(list_, {InputEvent::Kind::kKey, false, 13, 0, 0});
  HandlePickEvent(list_, {InputEvent::Kind::kKey, false, 27, 0, 0});
  EXPECT_EQ(actions_, (std::vector<std::string>{"enter #24 ", "escape"}));
}

TEST_F(PickListTest, KeysTheListDoesNotUseGoToTheScreen) {
  Open(21, 45);
  // Set after Open, which replaces list_ and its callbacks. Down is missing from the log because
  // the list uses it itself.
  list_.on.otherKey = [this](NumberList&, const InputEvent& e) { actions_.push_back("key " + std::to_string(e.code)); };
  Press("Space Left Down");
  EXPECT_EQ(actions_, (std::vector<std::string>{"key 32", "key 75"}));
  EXPECT_EQ(list_.currentRow, 3);
}

TEST_F(PickListTest, SelectingARowMovesOnlyTheBar) {
  Open(21, 45);
  drawn_.clear();
  // Takes a screen row, not an offset: with top row 2, row 9 is the eighth line.
  SelectPickRow(list_, 9);
  EXPECT_EQ(list_.currentRow, 9);
  EXPECT_TRUE(drawn_.empty());
  ExpectScreenMatchesState();
}

// An item changed in place: only its line is drawn again, the bar kept
// on it when it is the current one.
TEST_F(PickListTest, OneLineRedrawnKeepsTheBar) {
  Open(21, 30);
  Press("Down*3");
  for (int row : {5, 9}) {
    SCOPED_TRACE("row " + std::to_string(row));
    drawn_.clear();
    // With top row 2 and firstShown 1, row 5 is index 3. The value is also what next and previous
    // follow, so the list must not be moved after this change.
    numbers_[row - 2] = 77;
    RedrawPickLine(list_, row);
    EXPECT_EQ(drawn_, std::vector<int>{row});
    EXPECT_EQ(Text(43, row, 4), "#77 ");
    EXPECT_EQ(Attr(list_.config.barColumn, row), row == 5 ? kBarAttr : kLineAttr);
    EXPECT_EQ(Attr(list_.config.barColumn + list_.config.barWidth - 1, row), row == 5 ? kBarAttr : kLineAttr);
  }
  drawn_.clear();
  RedrawPickLine(list_, 1);  // off the list
  RedrawPickLine(list_, 23);
  EXPECT_TRUE(drawn_.empty());
  EXPECT_EQ(list_.currentRow, 5);
}

TEST_F(PickListTest, ReloadGoesBackToTheTopAndClosesOnAnEmptySequence) {
  Open(21, 45);
  Press("PgDn Down*4");
  // Shrinking leaves the first 30 elements in place but ends the life of the others, which the
  // list was partly showing. The count is set and the list reloaded before any item is read again.
  numbers_.resize(30);
  list_.count = 30;
  drawn_.clear();
  ReloadPickList(list_);
  EXPECT_EQ(list_.firstShown, 1);
  EXPECT_EQ(list_.currentRow, 2);
  EXPECT_EQ(drawn_.size(), 21u);
  EXPECT_FALSE(list_.done);
  ExpectScreenMatchesState();

  // numbers_ still holds 30 values, so it is the count alone that tells the list its sequence is
  // empty.
  list_.count = 0;
  ReloadPickList(list_);
  EXPECT_TRUE(list_.done);
}

TEST_F(PickListTest, ClosingPutsBackTheScreenAndTheCallersState) {
  StartScreen(true);
  SetWindow(10, 5, 30, 9);
  SetBackground(2);
  SetForeground(4);
  GoTo(3, 2);
  const std::string before = testing::FullDump();
  // Open() starts its own screen; this test drives the same list by hand.
  numbers_ = {1, 2, 3};
  list_ = NumberList{};
  list_.config = Geometry(21, true);
  list_.on.first = [this]() -> const int* { return &numbers_.front(); };
  list_.on.last = [this]() -> const int* { return &numbers_.back(); };
  list_.on.next = [this](const int* i) -> const int* { return Number(i) == 3 ? nullptr : Item(Number(i) + 1); };
  list_.on.previous = [this](const int* i) -> const int* { return Number(i) == 1 ? nullptr : Item(Number(i) - 1); };
  list_.on.drawLine = [](int, const int*) {};
  // Setting done is what ends RunPickList, and result is what it returns.
  list_.on.enter = [](NumberList& l) {
    l.result = CurrentItem(l);
    l.done = true;
  };
  // If this key survived, the bar would move down twice and Enter would return item 3 instead of
  // item 2.
  platform::PushKeyWord({0, 0x50});  // typed before the list opened: flushed
  script().Key(zav::testing::kDown).Key(zav::testing::kEnter);
  EXPECT_EQ(RunPickList(list_, 3), Item(2));
  EXPECT_EQ(testing::FullDump(), before);
  EXPECT_EQ(ScreenState.windowLeft, 10);
  EXPECT_EQ(ScreenState.windowBottom, 9);
  EXPECT_EQ(ScreenState.background, 2);
  EXPECT_EQ(ScreenState.foreground, 4);
  EXPECT_EQ(ScreenState.cursorColumn, 3);
  EXPECT_EQ(ScreenState.cursorRow, 2);
}

}  // namespace
}  // namespace zav::tui
