/*
 * Exercises the text layer by setting a window, colours and a cursor, writing, and reading the
 * cells back. GoTo and the cursor in ScreenState count from the window's corner, while Text, Attr
 * and the Bios cursor use absolute positions: in a window starting at 10,5, GoTo(4, 0) is cell
 * 14,5. Window, colours and cursor stay in ScreenState from one call to the next, so the order of
 * calls within a test matters. The start-up test works without the fixture and sets the Bios state
 * for each case itself.
 */
#include "tui/screen_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/video.h"
#include "support/screen_fixture.h"

namespace zav::tui {
namespace {

using platform::Bios;

class ScreenLayerTest : public testing::ScreenTest {
 protected:
  // Text of the window's rows as written, absolute columns.
  std::string Row(int row, int left, int width) { return Text(left, row, width); }
};

// The window is 10 columns wide, so six characters from column 4 end on column 9 and leave the
// cursor at 10. The wrap waits for the next character, which lets text fill a last row without
// scrolling it.
TEST_F(ScreenLayerTest, FillingTheRowLeavesCursorPastEdgeUntilNextWrite) {
  SetWindow(10, 5, 19, 7);
  GoTo(4, 0);
  WriteText("ABCDEF");
  EXPECT_EQ(ScreenState.cursorColumn, 10);
  EXPECT_EQ(ScreenState.cursorRow, 0);
  EXPECT_EQ(Row(6, 10, 10), std::string(10, ' '));
  WriteText("G");
  EXPECT_EQ(Row(6, 10, 10), "G         ");
  EXPECT_EQ(ScreenState.cursorColumn, 1);
  EXPECT_EQ(ScreenState.cursorRow, 1);
}

TEST_F(ScreenLayerTest, LongTextWrapsToWindowLeftEdgeInPieces) {
  SetWindow(30, 2, 49, 20);  // 20 columns
  GoTo(5, 0);
  // 15 characters fit on the first row, nine full rows take 180 more, and the last 5 land on
  // window row 10, which is screen row 12.
  std::string s;
  for (int i = 0; i < 200; ++i) s += static_cast<char>('a' + i % 26);
  WriteText(s);
  EXPECT_EQ(Row(2, 35, 15), s.substr(0, 15));
  EXPECT_EQ(Row(2, 30, 5), "     ");
  EXPECT_EQ(Row(3, 30, 20), s.substr(15, 20));
  EXPECT_EQ(Row(4, 30, 20), s.substr(35, 20));
  EXPECT_EQ(Row(11, 30, 20), s.substr(175, 20));
  EXPECT_EQ(Row(12, 30, 5), s.substr(195, 5));
  EXPECT_EQ(Text(29, 3, 1), " ");  // nothing outside the window
  EXPECT_EQ(Text(50, 3, 1), " ");
  EXPECT_EQ(ScreenState.cursorColumn, 5);
  EXPECT_EQ(ScreenState.cursorRow, 10);
  EXPECT_EQ(Bios.cursorColumn, 35);
  EXPECT_EQ(Bios.cursorRow, 12);
}

TEST_F(ScreenLayerTest, WritingPastLastRowScrollsOnlyTheWindow) {
  GoTo(0, 3);
  WriteText("outside above");
  SetWindow(0, 4, 9, 5);
  SetBackground(1);
  GoTo(0, 0);
  WriteText("first row.");
  WriteText("second row");
  // The two texts have filled both rows, so the X forces a scroll. Changing the background first
  // makes the new row's attribute, 2 * 16 + 7 = 0x27, differ from the old ones.
  SetBackground(2);
  WriteText("X");
  EXPECT_EQ(Text(0, 3, 13), "outside above");
  EXPECT_EQ(Row(4, 0, 10), "second row");
  EXPECT_EQ(Row(5, 0, 10), "X         ");
  EXPECT_EQ(Attr(5, 5), 0x27);  // new last row blank in the current attribute
  EXPECT_EQ(Text(10, 4, 1), " ");
}

TEST_F(ScreenLayerTest, EmptyTextDoesNotMoveTheHardwareCursor) {
  GoTo(3, 3);
  Bios.cursorColumn = 70;  // a stale position would stay as it is
  WriteText("");
  EXPECT_EQ(Bios.cursorColumn, 70);
}

TEST_F(ScreenLayerTest, WriteNumberWidths) {
  struct Case {
    std::int32_t value;
    std::uint8_t width;
    std::string text;
  };
  // A wider field pads on the left, width 0 gives the number its own length, and a width that is
  // too small keeps the leading characters, so 1234 in 2 becomes "12".
  const std::vector<Case> cases = {
      {1234, 6, "  1234"}, {1234, 2, "12"}, {-5, 0, "-5"}, {0, 3, "  0"}, {-123, 4, "-123"}, {42, 2, "42"},
  };
  for (const Case& c : cases) {
    ClearWindow();
    GoTo(0, 0);
    WriteNumber(c.value, c.width);
    // Reads one cell beyond the text to catch anything written too far.
    EXPECT_EQ(Text(0, 0, static_cast<int>(c.text.size()) + 1), c.text + " ") << c.value << "," << int(c.width);
    EXPECT_EQ(ScreenState.cursorColumn, c.text.size());
  }
}

TEST_F(ScreenLayerTest, ColourArithmeticKeepsAndClearsTheBlinkBit) {
  struct Step {
    bool foreground;
    std::uint8_t value;
    std::uint16_t attribute;
  };
  // The steps build on each other, starting from foreground 7. Foreground 143 sets bit 7, giving
  // 0x9F, and background 1 then clears it, giving 0x1F. Background 15 sets the bit again as part
  // of 0xFF, and foreground 0 keeps it, giving 0xF0.
  const std::vector<Step> steps = {
      {false, 1, 0x17}, {true, 14, 30}, {false, 4, 78}, {false, 1, 30}, {true, 128 + 15, 159}, {false, 1, 31},
      {false, 15, 0xFF}, {true, 0, 0xF0}};
  for (const Step& s : steps) {
    if (s.foreground)
      SetForeground(s.value);
    else
      SetBackground(s.value);
    EXPECT_EQ(ScreenState.attribute, s.attribute) << (s.foreground ? "fg " : "bg ") << int(s.value);
  }
}

TEST_F(ScreenLayerTest, PaintAttributeRecoloursWithoutTouchingText) {
  GoTo(0, 0);
  WriteText("Menu entry");
  SetBackground(4);
  SetForeground(15);
  GoTo(2, 0);
  PaintAttribute(5);
  EXPECT_EQ(Text(0, 0, 10), "Menu entry");
  EXPECT_EQ(Attr(1, 0), 7);
  EXPECT_EQ(Attr(2, 0), 0x4F);
  EXPECT_EQ(Attr(6, 0), 0x4F);
  EXPECT_EQ(Attr(7, 0), 7);
  EXPECT_EQ(ScreenState.cursorColumn, 7);
  // A count of zero paints nothing, even with the cursor standing on a cell of another colour.
  PaintAttribute(0);
  EXPECT_EQ(Attr(7, 0), 7);
}

TEST_F(ScreenLayerTest, InsertAndDeleteLineMoveRowsInsideTheWindow) {
  SetWindow(5, 10, 14, 13);
  for (int r = 0; r < 4; ++r) {
    GoTo(0, r);
    WriteText(std::string(10, static_cast<char>('A' + r)));
  }
  SetBackground(1);
  // Rows A to D become A, blank, B, C, and D is lost off the bottom. Deleting row 0 then gives
  // blank, B, C, blank.
  InsertLine(1);
  EXPECT_EQ(Row(10, 5, 10), "AAAAAAAAAA");
  EXPECT_EQ(Row(11, 5, 10), std::string(10, ' '));
  EXPECT_EQ(Attr(5, 11), 0x17);
  EXPECT_EQ(Row(12, 5, 10), "BBBBBBBBBB");
  EXPECT_EQ(Row(13, 5, 10), "CCCCCCCCCC");
  DeleteLine(0);
  EXPECT_EQ(Row(10, 5, 10), std::string(10, ' '));
  EXPECT_EQ(Row(11, 5, 10), "BBBBBBBBBB");
  EXPECT_EQ(Row(13, 5, 10), std::string(10, ' '));
}

TEST_F(ScreenLayerTest, InsertAndDeleteOnTheLastRowOnlyBlankIt) {
  SetWindow(0, 0, 9, 2);
  for (int r = 0; r < 3; ++r) {
    GoTo(0, r);
    WriteText(std::string(10, static_cast<char>('A' + r)));
  }
  InsertLine(2);
  EXPECT_EQ(Row(1, 0, 10), "BBBBBBBBBB");
  EXPECT_EQ(Row(2, 0, 10), std::string(10, ' '));
  GoTo(0, 2);
  WriteText("CCCCCCCCCC");
  DeleteLine(2);
  EXPECT_EQ(Row(1, 0, 10), "BBBBBBBBBB");
  EXPECT_EQ(Row(2, 0, 10), std::string(10, ' '));
}

TEST_F(ScreenLayerTest, WithoutWriteAttributesOnlyCharactersChange) {
  SetBackground(1);
  ClearWindow();
  // Switched off only after the clear has laid down 0x17, so that the later background 4 would be
  // noticed if it reached a cell.
  ScreenState.writeAttributes = false;
  SetBackground(4);
  GoTo(0, 0);
  WriteText("abc");
  ClearWindow();
  EXPECT_EQ(Attr(0, 0), 0x17);
  EXPECT_EQ(Text(0, 0, 3), "   ");
}

TEST_F(ScreenLayerTest, SetWindowDoesNotMoveTheCursorUntilGoTo) {
  GoTo(2, 2);
  // The cursor keeps its absolute place, so the next write lands outside the new window.
  SetWindow(40, 10, 60, 20);
  WriteText("x");
  EXPECT_EQ(Text(2, 2, 1), "x");
  GoTo(0, 0);
  WriteText("y");
  EXPECT_EQ(Text(40, 10, 1), "y");
}

TEST_F(ScreenLayerTest, SaveAndRestoreWindowRoundTrip) {
  GoTo(0, 0);
  WriteText("keep me");
  SetWindow(0, 0, 9, 1);
  // Ten columns by two rows, with a character and an attribute byte per cell. The window must be
  // the same for saving and restoring.
  std::uint8_t saved[10 * 2 * 2];
  SaveWindow(saved);
  SetBackground(2);
  ClearWindow();
  RestoreWindow(saved);
  EXPECT_EQ(Text(0, 0, 7), "keep me");
  EXPECT_EQ(Attr(0, 0), 7);
}

TEST_F(ScreenLayerTest, SnapshotPutsScreenWindowColoursAndCursorBack) {
  GoTo(0, 0);
  WriteText("under the box");
  SetWindow(10, 10, 30, 12);
  SetBackground(1);
  SetForeground(14);
  GoTo(3, 1);
  std::string before = testing::FullDump();
  ScreenSnapshot snap;
  TakeSnapshot(snap);
  // Taking the snapshot also opens the window to the full width, so the ClearWindow below wipes
  // far more than the old window.
  EXPECT_EQ(ScreenState.windowWidth, 80);
  SetBackground(4);
  ClearWindow();
  SetWindow(1, 1, 5, 5);
  GoTo(0, 0);
  PutBackSnapshot(snap);
  EXPECT_EQ(testing::FullDump(), before);
  EXPECT_EQ(ScreenState.windowLeft, 10);
  EXPECT_EQ(ScreenState.windowBottom, 12);
  EXPECT_EQ(ScreenState.attribute, 0x1E);
  EXPECT_EQ(ScreenState.cursorColumn, 3);
  EXPECT_EQ(ScreenState.cursorRow, 1);
}

TEST_F(ScreenLayerTest, ExtendedKeysReadAsZeroThenScanAndFlushTakesBoth) {
  platform::PushKeyWord({0, 72});
  platform::PushKeyWord({'a', 30});
  EXPECT_TRUE(KeyWaiting());
  // An extended key takes two reads, first 0 and then its scan code, 72 here.
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(ReadKey(), 72);
  EXPECT_EQ(ReadKey(), 'a');
  platform::PushKeyWord({0, 59});
  platform::PushKeyWord({0, 60});
  FlushKeys();
  EXPECT_FALSE(KeyWaiting());
  platform::PushKeyWord({'z', 44});
  EXPECT_EQ(ReadKey(), 'z');  // no scan byte left behind
}

TEST_F(ScreenLayerTest, ReadKeyWaitsForTheScript) {
  script().Key(zav::testing::kEnter);
  EXPECT_EQ(ReadKey(), 13);
  // With the script used up, waiting for a key throws instead of hanging the test.
  EXPECT_THROW(ReadKey(), platform::ScriptExhausted);
}

TEST_F(ScreenLayerTest, SetVideoModeResetsStateAndBlanksScreen) {
  SetWindow(3, 3, 10, 10);
  SetForeground(14);
  GoTo(0, 0);
  WriteText("x");
  SetVideoMode(7);
  EXPECT_EQ(ScreenState.bufferSegment, 0xB000);
  EXPECT_EQ(ScreenState.windowWidth, 80);
  EXPECT_EQ(ScreenState.attribute, 7);
  EXPECT_TRUE(ScreenState.writeAttributes);
  EXPECT_EQ(Text(3, 3, 1), " ");
  EXPECT_EQ(Bios.cursorColumn, 0);
}

TEST(ScreenInitTest, StatusFollowsTheBiosState) {
  struct Case {
    const char* what;
    void (*setup)();
    std::uint8_t status;
  };
  // The setups reset the video state first and then spoil one field, since the reset would
  // overwrite it. At 60x20 both sizes are too small and the width's status 2 wins. Cursor row 25
  // is one past the last row.
  const std::vector<Case> cases = {
      {"80x25 colour", [] { platform::ResetBiosVideo(80, 25, true); }, 0},
      {"larger terminal", [] { platform::ResetBiosVideo(200, 60, true); }, 0},
      {"narrow terminal", [] { platform::ResetBiosVideo(60, 25, true); }, 2},
      {"low terminal", [] { platform::ResetBiosVideo(80, 20, true); }, 3},
      {"60x20 terminal", [] { platform::ResetBiosVideo(60, 20, true); }, 2},
      {"unknown mode", [] { platform::ResetBiosVideo(80, 25, true); Bios.mode = 19; }, 1},
      {"page 1", [] { platform::ResetBiosVideo(80, 25, true); Bios.activePage = 1; }, 4},
      {"cursor off screen", [] { platform::ResetBiosVideo(80, 25, true); Bios.cursorRow = 25; }, 5},
      {"char height 10", [] { platform::ResetBiosVideo(80, 25, true); Bios.charHeight = 10; }, 6},
  };
  for (const Case& c : cases) {
    ResetScreenLayer();
    // 99 and the 255 below are values that no case expects from ScreenInit, so a field left
    // untouched can be told from one that was set.
    ScreenState.startMode = 99;
    c.setup();
    std::uint8_t status = 255;
    ScreenInit(status);
    EXPECT_EQ(status, c.status) << c.what;
    // A failure changes nothing; success takes over with attributes off.
    EXPECT_EQ(ScreenState.startMode, c.status == 0 ? Bios.mode : 99) << c.what;
    if (c.status == 0) {
      EXPECT_FALSE(ScreenState.writeAttributes);
    }
  }
}

}  // namespace
}  // namespace zav::tui
