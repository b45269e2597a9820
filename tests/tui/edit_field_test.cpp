/*
 * Drives EditField and the dialog helpers around it with scripted keys, then checks the returned
 * text, exit code, cells and cursor. Keys are queued before the call, because EditField keeps
 * taking input until a key ends it and an empty script throws. PlaceField prepares the window,
 * colours and starting cell that the field takes over from the screen layer. Expected texts are
 * written in UTF-8; those compared with the field's own bytes go through Cp437 first. The exit
 * codes seen here are the ones the last test maps to focus moves.
 */
#include "tui/edit_field.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/text.h"
#include "platform/video.h"
#include "support/screen_fixture.h"
#include "tui/cursor_shape.h"
#include "tui/dialog_focus.h"
#include "tui/screen_layer.h"

namespace zav::tui {
namespace {

using platform::Bios;
using platform::KeyWord;

// UTF-8 as the code page 437 bytes the field holds.
std::string Cp437(std::string_view utf8) {
  // There is no check for a character outside code page 437, so the tables must keep to characters
  // it has.
  std::string out;
  for (std::size_t i = 0; i < utf8.size();)
    out += static_cast<char>(platform::UnicodeToCp437(platform::DecodeUtf8(utf8.data(), utf8.size(), i)));
  return out;
}

// Each entry is a character and a scan code. Keys without a character have 0 there, which is all
// that separates ShiftTab from Tab: both have scan code 15. Feed looks names up with at(), so a
// misspelt one throws.
const std::map<std::string, KeyWord> kKeys = {
    {"Enter", {13, 28}},       {"Esc", {27, 1}},          {"BS", {8, 14}},           {"Tab", {9, 15}},
    {"CtrlEnter", {10, 28}},   {"CtrlA", {1, 30}},        {"Home", {0, 0x47}},       {"End", {0, 0x4F}},
    {"Left", {0, 0x4B}},       {"Right", {0, 0x4D}},      {"Del", {0, 0x53}},        {"Up", {0, 0x48}},
    {"Down", {0, 0x50}},       {"PgUp", {0, 0x49}},       {"PgDn", {0, 0x51}},       {"ShiftTab", {0, 0x0F}},
    {"CtrlHome", {0, 0x77}},   {"CtrlEnd", {0, 0x75}},    {"CtrlPgUp", {0, 0x84}},   {"CtrlPgDn", {0, 0x76}},
    {"CtrlUp", {0, 0x8D}},     {"CtrlDown", {0, 0x91}},   {"F1", {0, 0x3B}},         {"CtrlF4", {0, 0x61}},
};

class EditFieldTest : public testing::ScreenTest {
 protected:
  // The field sits at (5, 2) of a window from (5, 3): cells from column 10
  // of row 5, in white on blue, with a marker just after it.
  static constexpr int kColumn = 10, kRow = 5;

  // The marker is written before the colours change, and the last GoTo matters because EditField
  // is given no position. With maxLength 5 the field covers screen columns 10 to 14 and the marker
  // stands at 15.
  void PlaceField(int maxLength) {
    SetWindow(5, 3, 70, 12);
    GoTo(5 + maxLength, 2);
    WriteText("|");
    SetBackground(1);
    SetForeground(15);
    GoTo(5, 2);
  }

  // "<Name>" is a key of kKeys, anything else typed text.
  void Feed(std::string_view keys) {
    while (!keys.empty()) {
      if (keys[0] == '<') {
        // For "<Esc>" close is 4, so the name is the 3 characters after the bracket and 5 are
        // removed. A typed "<" therefore cannot be written in a key string.
        std::size_t close = keys.find('>');
        script().Key(kKeys.at(std::string(keys.substr(1, close - 1))));
        keys.remove_prefix(close + 1);
      } else {
        std::size_t next = keys.find('<');
        script().Text(keys.substr(0, next));
        // npos means that no named key follows. remove_prefix must not be given more than the
        // size, hence the choice.
        keys.remove_prefix(next == std::string_view::npos ? keys.size() : next);
      }
    }
  }
};

// value may be longer than maxLength, while screen holds exactly maxLength cells, blanks included.
// code is what EditField returns, 0 for Enter.
struct Case {
  const char* what;
  const char* value;
  int maxLength;
  std::uint16_t mask;
  CharacterSet accepted;
  const char* keys;
  const char* result;
  std::uint16_t code;
  const char* screen;
};

const CharacterSet kAll = AllCharacters();
const CharacterSet kDigits = DigitCharacters();
// kNames folds typed letters to capitals and kPlain leaves them as typed; both let Tab and the
// other keys of their mask end the field.
constexpr std::uint16_t kNames = kUpperCaseFieldExitMask, kPlain = kFieldExitMask;

// A field starts fresh, and the first accepted character then replaces the whole value; a real
// move or a Del ends that, while ignored keys do not. The cursor cannot pass the last cell, where
// typing overwrites: "12" in two cells with End, 3, 4 becomes "13", then "14". Elsewhere typing
// inserts and pushes the last character off, so "ABCDE" with X at the second cell gives "AXBCD".
// Escape returns the original value, although the screen keeps what was typed.
const Case kCases[] = {
    {"first character replaces the value", "DUPONT", 15, kNames, kAll, "M<Enter>", "M", 0, "M              "},
    {"a move first makes it insert", "DUPONT", 15, kNames, kAll, "<Right>M<Enter>", "DMUPONT", 0, "DMUPONT        "},
    {"accents folded to capitals", "", 15, kNames, kAll, "éèêëçàâáÿxz<Enter>", "EEEECAAAYXZ", 0, "EEEECAAAYXZ    "},
    {"others to their accented capital", "", 10, kNames, kAll, "äåæöüñîôû<Enter>", "ÄÅÆÖÜÑIOU", 0, "ÄÅÆÖÜÑIOU "},
    {"no folding without bit 1", "", 5, kPlain, kAll, "éaü<Enter>", "éaü", 0, "éaü  "},
    {"End then 3 in a number field", "12", 2, kPlain, kDigits, "<End>3<Enter>", "13", 0, "13"},
    {"last cell overwritten again", "12", 2, kPlain, kDigits, "<End>34<Enter>", "14", 0, "14"},
    {"Escape gives back the value", "DUPONT", 15, kNames, kAll, "xy<Esc>", "DUPONT", 4, "XY             "},
    {"Escape keeps an over-long value whole", "ABCDEFG", 4, kPlain, kAll, "<Esc>", "ABCDEFG", 4, "ABCD"},
    {"leading blanks kept, trailing dropped", "  AB   ", 7, kPlain, kAll, "<Enter>", "  AB", 0, "  AB   "},
    {"longer value cut on entry", "ABCDEFG", 4, kPlain, kAll, "<Enter>", "ABCD", 0, "ABCD"},
    {"insert pushes the last character off", "ABCDE", 5, kPlain, kAll, "<Right>X<Enter>", "AXBCD", 0, "AXBCD"},
    {"End of a full field is its last cell", "ABCDE", 5, kPlain, kAll, "<End>XY<Enter>", "ABCDY", 0, "ABCDY"},
    {"End goes past the last character", "A", 3, kPlain, kAll, "<End>X<Enter>", "AX", 0, "AX "},
    {"End of a blank field is the first cell", "", 3, kPlain, kAll, "<End>XY<Enter>", "XY", 0, "XY "},
    {"Left and Home", "ABCD", 5, kPlain, kAll, "<End><Left>X<Home>Y<Enter>", "YABCX", 0, "YABCX"},
    {"Right runs over trailing blanks", "AB", 5, kPlain, kAll, "<Right><Right><Right>X<Enter>", "AB X", 0, "AB X "},
    {"Right stops on the last cell", "AB", 3, kPlain, kAll, "<Right><Right><Right><Right>XY<Enter>", "ABY", 0, "ABY"},
    {"Home on the first cell keeps it fresh", "AB", 5, kPlain, kAll, "<Home><Left>M<Enter>", "M", 0, "M    "},
    {"Backspace on the first cell changes nothing", "AB", 5, kPlain, kAll, "<BS>M<Enter>", "M", 0, "M    "},
    {"Backspace removes the one before", "ABCD", 5, kPlain, kAll, "<Right><Right><BS><Enter>", "ACD", 0, "ACD  "},
    {"Backspace then typing inserts there", "ABCD", 5, kPlain, kAll, "<End><BS><BS>X<Enter>", "ABX", 0, "ABX  "},
    {"Del removes the one under the cursor", "ABCD", 5, kPlain, kAll, "<Right><Del><Enter>", "ACD", 0, "ACD  "},
    {"Del on the first cell ends freshness", "AB", 5, kPlain, kAll, "<Del>M<Enter>", "MB", 0, "MB   "},
    {"Del in a blank field", "", 5, kPlain, kAll, "<Del><Del><Enter>", "", 0, "     "},
    {"characters outside the set ignored", "12", 3, kPlain, kDigits, "a<Right>b5<Enter>", "152", 0, "152"},
    {"ignored character keeps it fresh", "12", 2, kPlain, kDigits, "x7<Enter>", "7", 0, "7 "},
    {"blank and digits", "", 5, kPlain, BlankAndDigitCharacters(), "2 7a<Enter>", "2 7", 0, "2 7  "},
    {"control character typed", "", 3, kPlain, kAll, "<CtrlA><Enter>", "☺", 0, "☺  "},
    {"Tab not in the mask does nothing", "AB", 5, 0, kAll, "<Tab>C<Enter>", "C", 0, "C    "},
    {"Tab in the mask leaves trimmed", "AB", 5, kPlain, kAll, "<End>  <Tab>", "AB", 2048, "AB   "},
    {"help and debug box keys change nothing", "AB", 5, kPlain, kAll, "<F1><CtrlF4>M<Enter>", "M", 0, "M    "},
};

TEST_F(EditFieldTest, KeysEditTheFieldAsExpected) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // SetUp ran once for the whole table, so each row needs its own blank screen and a new
    // console, which also drops keys left over from a failed row.
    StartScreen(true);
    PlaceField(c.maxLength);
    Feed(c.keys);
    // A text no row expects, so a call that leaves result unwritten shows.
    std::string result = "untouched";
    std::uint16_t code = EditField(Cp437(c.value), result, static_cast<std::uint8_t>(c.maxLength), c.mask, 7,
                                   c.accepted);
    EXPECT_EQ(result, Cp437(c.result));
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(Text(kColumn, kRow, c.maxLength), c.screen);
    // The marker survives only if the field kept to its maxLength cells.
    EXPECT_EQ(Text(kColumn + c.maxLength, kRow, 1), "|");
    // Background 1 and foreground 15 make 1 * 16 + 15 = 0x1F.
    EXPECT_EQ(Attr(kColumn, kRow), 0x1F);
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

struct ExitCase {
  const char* key;
  std::uint16_t bit;
};

// Each key has one bit, used both in the mask that allows it and as the code returned. Escape's
// code 4 is absent because it needs no mask bit.
const ExitCase kExits[] = {
    {"CtrlEnd", 8},       {"CtrlHome", 16},  {"CtrlPgDn", 32}, {"CtrlPgUp", 64},  {"CtrlDown", 128},
    {"CtrlUp", 256},      {"CtrlEnter", 512}, {"ShiftTab", 1024}, {"Tab", 2048}, {"PgDn", 4096},
    {"PgUp", 8192},       {"Down", 16384},   {"Up", 32768},
};

TEST_F(EditFieldTest, ExitKeysLeaveWithTheirBitOnlyWhenInTheMask) {
  for (const ExitCase& x : kExits) {
    SCOPED_TRACE(x.key);
    std::string result;
    StartScreen(true);
    PlaceField(5);
    Feed(std::string("A<") + x.key + ">");
    EXPECT_EQ(EditField("", result, 5, x.bit, 0, kAll), x.bit);
    EXPECT_EQ(result, "A");
    EXPECT_TRUE(script().ScriptEmpty());

    // Every other key in the mask, this one not: it is ignored.
    StartScreen(true);
    PlaceField(5);
    Feed(std::string("A<") + x.key + ">B<Enter>");
    // The lowest bit stays clear to keep folding off. For Tab the mask is 0xFFFE without 2048,
    // that is 0xF7FE. Getting "AB" shows that the refused key neither ended the field nor moved
    // the cursor.
    EXPECT_EQ(EditField("", result, 5, static_cast<std::uint16_t>(0xFFFE & ~x.bit), 0, kAll), 0);
    EXPECT_EQ(result, "AB");
  }
}

TEST_F(EditFieldTest, EscapeLeavesEvenWithAnEmptyMask) {
  PlaceField(3);
  Feed("<Esc>");
  std::string result;
  // Typed over nothing and with mask 0, the field still ends with code 4 and hands the old value
  // back.
  EXPECT_EQ(EditField("OLD", result, 3, 0, 0, kAll), 4);
  EXPECT_EQ(result, "OLD");
}

TEST_F(EditFieldTest, CursorFollowsTheCellWithTheShapeFoundOnEntry) {
  PlaceField(5);
  SetCursorShape(6, 7);
  auto at = [&](int column) {
    // The check runs later, inside EditField, when the outer call's parameter is gone, so column
    // is captured by copy.
    return [column] {
      EXPECT_EQ(Bios.cursorColumn, column);
      EXPECT_EQ(Bios.cursorRow, kRow);
      EXPECT_EQ(Bios.cursorStart, 6);
      EXPECT_EQ(Bios.cursorEnd, 7);
    };
  };
  // Each check runs when a wait reaches it, after the keys queued before it have been handled, so
  // it sees the cursor they left.
  script().Then(at(kColumn));
  Feed("AB");
  script().Then(at(kColumn + 2));
  Feed("<Home><Del>");
  script().Then(at(kColumn));
  Feed("<End><F1>");
  script().Then(at(kColumn + 1));
  Feed("<Right><Right><Right>XY");
  script().Then(at(kColumn + 4));
  // The field holds "B" here, three blanks and Y in the last cell, where Y overwrote X. Backspace
  // removes the blank at cell 3 and pulls Y into it, which gives "B  Y" with the cursor on cell 3.
  Feed("<BS>");
  script().Then(at(kColumn + 3));
  Feed("<Enter>");
  std::string result;
  EditField("", result, 5, kPlain, 3, kAll);
  EXPECT_EQ(result, "B  Y");
}

// A typed "é" from a UTF-8 terminal reaches the field as code 130.
TEST_F(EditFieldTest, TypedAccentArrivesAsItsCodePageByte) {
  PlaceField(3);
  Feed("é<Enter>");
  std::string result;
  EditField("", result, 3, kPlain, 0, kAll);
  // Undecoded UTF-8 would give two bytes. The ASSERT also keeps the next line from indexing an
  // empty string.
  ASSERT_EQ(result.size(), 1u);
  // char may be signed, and 130 would then compare as -126.
  EXPECT_EQ(static_cast<std::uint8_t>(result[0]), 130);
}

class DialogFocusTest : public testing::ScreenTest {};

TEST_F(DialogFocusTest, FieldEditedInItsColoursWithTheStartupCursor) {
  StartupCursorShape = {6, 7};
  // Hidden first, so the check below proves that EditFieldAt itself brings the cursor back in the
  // start-up shape.
  HideCursor();
  const DialogItem name{41, 10, 20, true};
  script().Then([] {
    EXPECT_EQ(Bios.cursorStart, 6);
    EXPECT_EQ(Bios.cursorEnd, 7);
    EXPECT_EQ(Bios.cursorColumn, 41);
    EXPECT_EQ(Bios.cursorRow, 10);
  });
  script().Text("juniors").Key(zav::testing::kEnter);
  std::string result;
  EXPECT_EQ(EditFieldAt(name, 6, 15, "", result, 20, kNames, 649, AllCharacters()), 0);
  EXPECT_EQ(result, "JUNIORS");
  EXPECT_EQ(Text(41, 10, 20), "JUNIORS             ");
  EXPECT_EQ(Attr(41, 10), 0x6F);
  // The item is 20 cells wide from column 41, so 60 is its last coloured cell and 61 keeps the
  // screen's own attribute.
  EXPECT_EQ(Attr(60, 10), 0x6F);
  EXPECT_EQ(Attr(61, 10), 0x07);
  EXPECT_NE(Bios.cursorStart & 0x20, 0);  // hidden again
  // TearDown has no call for this shape, so the test puts it back itself.
  ResetStartupCursorShape();
}

// ItemAt counts items from 1 and returns 0 when none is hit. The right edge is exclusive: the
// first item, 20 wide from 41, takes column 60 but not 61.
TEST_F(DialogFocusTest, ClicksFindTheItemUnderThem) {
  const DialogItem items[] = {{41, 10, 20, true}, {24, 12, 10, false}, {45, 12, 11, false}};
  struct {
    int column, row, item;
  } const cases[] = {{41, 10, 1}, {60, 10, 1}, {61, 10, 0}, {40, 10, 0}, {41, 11, 0},
                     {24, 12, 2}, {33, 12, 2}, {34, 12, 0}, {45, 12, 3}, {55, 12, 3}, {56, 12, 0}};
  for (const auto& c : cases) EXPECT_EQ(ItemAt(items, c.column, c.row), c.item) << c.column << "," << c.row;
}

TEST_F(DialogFocusTest, BarPaintedOverTheItemOnly) {
  GoTo(24, 12);
  WriteText("    OK    ");
  // Only attributes may change: the label written before must still read the same, and columns 23
  // and 34 on either side keep 0x07.
  PaintItem({24, 12, 10, false}, 6, 15);
  EXPECT_EQ(Attr(23, 12), 0x07);
  EXPECT_EQ(Attr(24, 12), 0x6F);
  EXPECT_EQ(Attr(33, 12), 0x6F);
  EXPECT_EQ(Attr(34, 12), 0x07);
  EXPECT_EQ(Text(24, 12, 10), "    OK    ");
}

// The codes are the field's exit bits. Enter (0), Down and Tab go forward, Up and ShiftTab back;
// PgUp, CtrlHome and CtrlPgUp go to the first item, and PgDn, CtrlEnd and CtrlPgDn to OK. Escape
// goes to Cancel, and CtrlDown, CtrlUp and CtrlEnter leave the focus where it is.
TEST(DialogFocus, ExitCodesMoveTheFocus) {
  struct {
    std::uint16_t code;
    FocusMove move;
  } const cases[] = {
      {0, FocusMove::kNext},          {16384, FocusMove::kNext},     {2048, FocusMove::kNext},
      {32768, FocusMove::kPrevious},  {1024, FocusMove::kPrevious},  {8192, FocusMove::kFirst},
      {16, FocusMove::kFirst},        {64, FocusMove::kFirst},       {4096, FocusMove::kToOk},
      {8, FocusMove::kToOk},          {32, FocusMove::kToOk},        {4, FocusMove::kToCancel},
      {128, FocusMove::kStay},        {256, FocusMove::kStay},       {512, FocusMove::kStay},
  };
  for (const auto& c : cases) EXPECT_EQ(FocusMoveAfterEdit(c.code), c.move) << c.code;
}

}  // namespace
}  // namespace zav::tui
