// The help viewer over help texts held in memory: where each key and each
// scroll-bar click puts the top line, what it reads to get there, the
// table of contents, and what failures leave behind.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_viewer.h"
#include "platform/mouse_driver.h"
#include "support/screen_fixture.h"
#include "tui/input_loop.h"
#include "tui/screen_layer.h"

namespace zav::help {
namespace {

using testing::Click;
using testing::Extended;
using testing::Input;
using testing::kEnter;
using testing::kEscape;
using testing::Key;

// Extended takes the scan code of a key that yields no character; T carries both its character and
// its scan code.
const Input kHome = Extended(0x47), kEnd = Extended(0x4F), kUp = Extended(0x48), kDown = Extended(0x50),
            kPgUp = Extended(0x49), kPgDn = Extended(0x51), kCtrlHome = Extended(0x77),
            kCtrlEnd = Extended(0x75), kCtrlPgUp = Extended(0x84), kCtrlPgDn = Extended(0x76),
            kT = Key('T', 0x14), kF1 = Extended(0x3B), kCtrlF4 = Extended(0x61);

// A help text of `count` lines "ligne k", counting its reads.
struct FixtureText {
  int count = 30;
  // Lines are read from 1 up, so the default 0 makes no read fail.
  int failAt = 0;  // the read of this line fails
  bool openFails = false;
  int reads = 0, opens = 0, closes = 0;
  std::vector<std::string> custom;  // replaces the generated lines when not empty

  // The functions capture this object, so it has to stay in place while the viewer runs. The count
  // is copied here, so count and custom must be set before the call, whereas failAt and openFails
  // are looked up at each use.
  HelpText Text() {
    HelpText t;
    t.count = custom.empty() ? count : static_cast<int>(custom.size());
    t.open = [this] { ++opens; return !openFails; };
    t.close = [this] { ++closes; };
    t.read = [this](int k, std::string& line) {
      // Counted before the failure test, so a read that fails is included.
      ++reads;
      if (k == failAt) return false;
      line = custom.empty() ? "ligne " + std::to_string(k) : custom[static_cast<std::size_t>(k - 1)];
      return true;
    };
    return t;
  }
};

class ViewerTest : public testing::ScreenTest {
 protected:
  // The tests with case tables call this again before each case. Some text is drawn first so that
  // a viewer leaving a blank screen behind would not pass for one that restored it.
  void SetUp() override {
    UseScheme(true);
    tui::SetBackground(1);
    tui::SetForeground(14);
    tui::GoTo(0, 5);
    tui::WriteText("l'écran d'avant");
    before_ = testing::FullDump();
    hideCount_ = platform::MouseDriver.hideCount;
  }

  // The text row `row` shows, without the blanks after it.
  std::string Row(int row) {
    std::string s = Text(3, row, 73);
    // On a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the result is an
    // empty string.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }

  // Rows 2 to 22 show lines top to top + 20, blank past the end.
  void ExpectPage(int top, int count) {
    for (int row = 2; row <= 22; ++row) {
      const int k = top + row - 2;
      EXPECT_EQ(Row(row), k <= count ? "ligne " + std::to_string(k) : "") << "row " << row;
    }
  }

  void ExpectRestored() {
    EXPECT_EQ(testing::FullDump(), before_);
    EXPECT_EQ(platform::MouseDriver.hideCount, hideCount_);
    // An input left over would mean that the viewer closed too early.
    EXPECT_TRUE(script().ScriptEmpty());
  }

  FixtureText text_;
  std::string before_;
  int hideCount_ = 0;
};

TEST_F(ViewerTest, EachKeyAndScrollBarClickMovesTheTopLine) {
  // The page has 21 rows, so keys stop at top line count - 20: 10 for 30 lines, 80 for 100. PgUp
  // and PgDn move by 20, which keeps one line in view, and are held within 1 and that limit. A
  // step of one line reads the line that comes in; other moves read the whole page. So Down, PgDn,
  // End from 1 of 100 go to 2, 22 and 80 and read 1 + 21 + 21 = 43 lines. A topic may open beyond
  // the limit.
  struct Case {
    const char* what;
    int count, topic;
    std::vector<Input> inputs;
    int top;    // on row 2 afterwards
    int reads;  // lines read by the inputs
  } cases[] = {
      {"topic 0 opens at line 1", 30, 0, {}, 1, 0},
      {"Down reads one line", 30, 1, {kDown}, 2, 1},
      {"Up reads one line", 30, 5, {kUp}, 4, 1},
      {"PgDn from 1 of 30 goes to 10", 30, 1, {kPgDn}, 10, 21},
      {"End from 1 of 30 goes to 10", 30, 1, {kEnd}, 10, 21},
      {"Ctrl-End and Ctrl-PgDn are End", 30, 1, {kCtrlEnd, kHome, kCtrlPgDn}, 10, 63},
      {"Down at the last useful line does nothing", 30, 10, {kDown, kPgDn, kEnd}, 10, 0},
      {"21 lines never move down", 21, 1, {kDown, kPgDn, kEnd}, 1, 0},
      {"22 lines move down by one", 22, 1, {kPgDn}, 2, 21},
      {"PgUp from 15 goes to 1", 30, 15, {kPgUp}, 1, 21},
      {"PgUp from 40 goes to 20", 100, 40, {kPgUp}, 20, 21},
      {"Home, Ctrl-Home, Ctrl-PgUp", 100, 40, {kHome, kPgDn, kCtrlHome, kPgDn, kCtrlPgUp}, 1, 105},
      {"at the top Up, PgUp and Home read nothing", 100, 1, {kUp, kPgUp, kHome}, 1, 0},
      {"End of 2110 from 2080, then Down, then PgUp", 2110, 2080, {kEnd, kDown, kPgUp}, 2070, 42},
      {"a topic near the end leaves blank rows", 30, 25, {}, 25, 0},
      {"scroll bar: Down, PgDn, End", 100, 1, {Click(77, 20), Click(77, 21), Click(77, 22)}, 80, 43},
      {"scroll bar: Up, PgUp, Home", 100, 50, {Click(77, 4), Click(77, 3), Click(77, 2)}, 1, 43},
      {"clicks off the six marks do nothing", 100, 50, {Click(77, 10), Click(76, 20), Click(40, 2)}, 50, 0},
      {"other keys do nothing", 100, 50, {Key('x', 0x2D), kEnter, kF1, kCtrlF4, Extended(0x4B)}, 50, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    text_ = FixtureText{};
    text_.count = c.count;
    // Runs once the first page is drawn, so the reads that opened the viewer are left out of the
    // count.
    script().Then([this] { text_.reads = 0; });
    Script(c.inputs);
    // The check has to come before Escape, while the page is still on the screen. Capturing by
    // reference works because RunViewer runs the script before c goes out of scope.
    script().Then([&] {
      ExpectPage(c.top, c.count);
      EXPECT_EQ(text_.reads, c.reads);
    });
    script().Key(zav::testing::kEscape);
    RunViewer(c.topic, text_.Text());
    ExpectRestored();
    EXPECT_EQ(text_.opens, 1);
    EXPECT_EQ(text_.closes, 1);
  }
}

TEST_F(ViewerTest, ContentsJumpToTheChosenSection) {
  text_.count = 2140;
  // T, End, Enter: the last heading's line; Escape in the contents moves
  // nothing and reads nothing.
  Script(std::vector<Input>{kT, kEnd, kEnter});
  script().Then([this] {
    ExpectPage(2120, 2140);
    text_.reads = 0;
  });
  // The small t and Alt-T open the contents too. Were one of them ignored, the Escape after it
  // would close the viewer and leave inputs in the script.
  Script(std::vector<Input>{Key('t', 0x14), kEscape, Extended(0x14), kEscape});
  script().Then([this] {
    ExpectPage(2120, 2140);
    EXPECT_EQ(text_.reads, 0);
  });
  script().Key(zav::testing::kEscape);
  RunViewer(503, text_.Text());
  ExpectRestored();
}

TEST_F(ViewerTest, ALongLineStopsAtTheFrame) {
  // The long line is number 8 and so falls on row 9.
  text_.custom = {"1", "2", "3", "4", "5", "6", "7", std::string(100, 'x'), "court"};
  script().Then([this] {
    EXPECT_EQ(Text(3, 9, 73), std::string(73, 'x'));
    // Column 76 stays blank and column 77 keeps its scroll bar, while the next row shows that the
    // rest of the long line did not run on into it.
    EXPECT_EQ(Text(76, 9, 2), " ▒");
    EXPECT_EQ(Row(10), "court");
  });
  script().Key(zav::testing::kEscape);
  RunViewer(1, text_.Text());
  ExpectRestored();
}

TEST_F(ViewerTest, AFailedOpenOrReadClosesTheViewerAtOnce) {
  struct Case {
    const char* what;
    bool openFails;
    int failAt;
    std::vector<Input> inputs;
    int closes;
  } cases[] = {
      {"the file does not open", true, 0, {}, 0},
      {"a line of the first page", false, 7, {}, 1},
      {"the line Down brings in", false, 22, {kDown}, 1},
      {"a line of the page PgDn brings in", false, 30, {kPgDn}, 1},
      {"a line of the section chosen in the contents", false, 1000, {kT, kPgDn, kPgDn, kEnter}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    text_ = FixtureText{};
    text_.count = 2140;
    text_.openFails = c.openFails;
    text_.failAt = c.failAt;
    Script(c.inputs);
    RunViewer(1, text_.Text());
    ExpectRestored();
    EXPECT_EQ(text_.closes, c.closes);
    if (c.openFails) {
      EXPECT_EQ(text_.reads, 0);
    }
  }
}

class ContentsTest : public testing::ScreenTest {
 protected:
  // These tests call HelpContents directly, without a viewer or a help text behind it.
  void SetUp() override { UseScheme(true); }
};

TEST_F(ContentsTest, EnterOrAClickGivesTheLineOfTheHeading) {
  struct Case {
    const char* what;
    std::vector<Input> inputs;
    int line;
  } cases[] = {
      {"Enter on the first heading", {kEnter}, 5},
      {"Down", {kDown, kEnter}, 23},
      {"Tab and Shift-Tab", {Key(9, 0x0F), Key(9, 0x0F), Extended(0x0F), kEnter}, 23},
      {"End", {kEnd, kEnter}, 2120},
      {"PgDn keeps the bar's row: entry 19", {kPgDn, kEnter}, 649},
      {"a click on a heading", {Click(30, 5)}, 54},
      {"a click at either end of the bar", {Click(21, 21)}, 649},
      {"the scroll bar's End, then Enter", {Click(59, 21), kEnter}, 2120},
      {"a click beside the list does nothing", {Click(20, 5), Click(60, 5), kEnter}, 5},
      {"F1 and Ctrl-F4 do nothing here", {kF1, kCtrlF4, kEnter}, 5},
      {"Escape", {kEscape}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Script(c.inputs);
    EXPECT_EQ(HelpContents(), c.line);
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

TEST_F(ContentsTest, Layout) {
  for (bool colours : {true, false}) {
    UseScheme(colours);
    script().Then([colours] { testing::ExpectGolden(colours ? "help_contents_colour.txt" : "help_contents_mono.txt", testing::FullDump()); });
    script().Key(zav::testing::kEscape);
    // The check of the layout runs before Escape, which then has to give 0.
    EXPECT_EQ(HelpContents(), 0);
  }
}

// The viewer over the program's own help file, opened at the main menu's
// topic.
TEST_F(ViewerTest, MainMenuTopicLayout) {
  std::ifstream in(ZAV_HELP_FILE, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string bytes = s.str();
  // Cuts the file at its CR LF pairs, relying on the final one that the help file's own test
  // demands. Line k lands at index k - 1, where the read function of FixtureText looks for it.
  for (std::size_t start = 0, end; start < bytes.size(); start = end + 2) {
    end = bytes.find("\r\n", start);
    text_.custom.push_back(bytes.substr(start, end - start));
  }
  script().Then([] { testing::ExpectGolden("help_viewer_503.txt", testing::FullDump()); });
  script().Key(zav::testing::kEscape);
  RunViewer(503, text_.Text());
  ExpectRestored();
}

}  // namespace
}  // namespace zav::help
