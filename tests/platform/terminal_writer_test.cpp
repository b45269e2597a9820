/*
 * Checks what a screen writer sends to turn the screen it last drew into the one now wanted. Tests
 * give it terminal strings and a size, put cells or a whole frame, then call Take, which returns
 * the bytes and makes the result the base for the next comparison. Small changes are checked byte
 * for byte; larger ones are replayed on the terminal model and compared cell by cell. Clearing
 * single strings forces the writer's fallbacks.
 */
#include "platform/terminal_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/terminal_model.h"

namespace zav::platform {
namespace {

// An xterm with 256 colours, as terminfo describes it.
TerminalCaps Xterm() {
  TerminalCaps c;
  // In terminfo's parameter language %i makes row and column count from one, so row 20, column 3
  // becomes "\x1b[21;4H".
  c.cup = "\x1b[%i%p1%d;%p2%dH";
  c.cuf = "\x1b[%p1%dC";
  c.cub = "\x1b[%p1%dD";
  c.cuu = "\x1b[%p1%dA";
  c.cud = "\x1b[%p1%dB";
  c.cuf1 = "\x1b[C";
  c.cub1 = "\b";
  c.cuu1 = "\x1b[A";
  c.cud1 = "\n";
  c.cr = "\r";
  c.home = "\x1b[H";
  c.clear = "\x1b[H\x1b[2J";
  c.sgr0 = "\x1b(B\x1b[m";
  c.bold = "\x1b[1m";
  c.blink = "\x1b[5m";
  c.rev = "\x1b[7m";
  c.smul = "\x1b[4m";
  // Colours below 8 become 30 to 37, those below 16 become 90 to 97, and the rest 38;5;n. Colour
  // 15 thus gives "\x1b[97m".
  c.setaf = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  c.setab = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  c.smacs = "\x1b(0";
  c.rmacs = "\x1b(B";
  c.acsc = "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
  c.civis = "\x1b[?25l";
  c.cnorm = "\x1b[?12l\x1b[?25h";
  c.autoMargins = true;
  // The terminal puts off the wrap after the last column until the next glyph, so the bottom right
  // corner can be written without a scroll.
  c.newlineGlitch = true;
  return c;
}

// A terminal without colours whose attributes are not SGRs.
TerminalCaps Foreign() {
  TerminalCaps c = Xterm();
  // Empty strings mean the terminal cannot do it. The attribute strings below are not SGRs, so
  // they cannot be merged into one sequence.
  c.setaf = c.setab = "";
  c.sgr0 = "\x1b&d@";
  c.bold = "\x1b&dB";
  c.rev = "\x1b&dA";
  c.smul = "\x1b&dD";
  c.blink = "";
  return c;
}

Look Colours(int foreground, int background, std::uint8_t flags = 0) {
  Look l;
  l.foreground = static_cast<std::uint8_t>(foreground);
  l.background = static_cast<std::uint8_t>(background);
  l.flags = flags;
  return l;
}

// The length is not set here, so a new Cell must already stand for one byte.
Cell Char(char c, Look look) {
  Cell cell;
  cell.text[0] = c;
  cell.look = look;
  return cell;
}

const Look kGrey = Colours(7, 0);

struct Put {
  int row, column;
  Cell cell;
};

// A writer that has drawn "abcdefghij" in grey on black at the top left,
// then hidden the cursor; its position is after the "j".
ScreenWriter Drawn(const TerminalCaps& caps) {
  ScreenWriter w;
  w.SetTerminal(caps);
  w.SetArea(80, 25);
  for (int c = 0; c < 10; ++c) w.Put(0, c, Char(static_cast<char>('a' + c), kGrey));
  // With the cursor hidden, a later Take need not bring it back anywhere, so its bytes end with
  // the last glyph.
  w.Cursor(0, 0, false);
  // The bytes are dropped; the call is needed to make these cells the known screen.
  w.Take();
  return w;
}

// Each case starts with the cursor in column 10. To change column 2, "\rabX" takes four bytes
// where "\x1b[8DX" takes five. Between columns 2 and 5, writing "de" again is two bytes against
// four for "\x1b[2C", while a gap of 29 is cheaper to jump.
TEST(ScreenWriter, ChangedCellsCostTheCheapestMoveAndOnlyTheSgrThatChanged) {
  struct Case {
    const char* what;
    std::vector<Put> puts;
    std::string bytes;
  } cases[] = {
      {"a cell as it is shown", {{0, 3, Char('d', kGrey)}}, ""},
      {"one letter, back by cub", {{0, 3, Char('X', kGrey)}}, "\x1b[7DX"},
      {"back to the line start by CR, then the cells again", {{0, 2, Char('X', kGrey)}}, "\rabX"},
      {"a short gap written again", {{0, 2, Char('X', kGrey)}, {0, 5, Char('Y', kGrey)}}, "\rabXdeY"},
      {"a long gap jumped", {{0, 10, Char('X', kGrey)}, {0, 40, Char('Y', kGrey)}}, "X\x1b[29CY"},
      {"next row by LF", {{1, 10, Char('X', kGrey)}}, "\nX"},
      {"a far row by cup", {{20, 3, Char('X', kGrey)}}, "\x1b[21;4HX"},
      {"foreground only", {{0, 10, Char('X', Colours(15, 0))}}, "\x1b[97mX"},
      {"background only", {{0, 10, Char('X', Colours(7, 1))}}, "\x1b[41mX"},
      {"both colours, one SGR", {{0, 10, Char('X', Colours(3, 4))}}, "\x1b[33;44mX"},
      {"bold on, then off again", {{0, 10, Char('X', Colours(7, 0, Look::kBold))}, {0, 11, Char('Y', kGrey)}},
       "\x1b[1mX\x1b[22mY"},
      {"blink on", {{0, 10, Char('X', Colours(7, 0, Look::kBlink))}}, "\x1b[5mX"},
      {"line drawing in and out", {{0, 10, [] { Cell c = Char('q', kGrey); c.acs = true; return c; }()},
                                   {0, 11, Char('X', kGrey)}},
       "\x1b(0q\x1b(BX"},
      {"a UTF-8 glyph", {{0, 10, [] { Cell c = Char('\xE2', kGrey); c.text[1] = '\x95'; c.text[2] = '\x90'; c.length = 3; return c; }()}},
       "\xE2\x95\x90"},
  };
  for (const Case& c : cases) {
    ScreenWriter w = Drawn(Xterm());
    for (const Put& p : c.puts) w.Put(p.row, p.column, p.cell);
    EXPECT_EQ(w.Take(), c.bytes) << c.what;
  }
}

TEST(ScreenWriter, ATypedCharacterCostsOneByteAndThePresentEndsWithoutAReset) {
  ScreenWriter w = Drawn(Xterm());
  const Look field = Colours(15, 1);
  for (int c = 10; c < 20; ++c) w.Put(5, c, Char(' ', field));
  w.Put(6, 0, Char('-', kGrey));  // drawn last: the pen is grey
  w.Cursor(5, 10, true);
  // This Take must also leave the pen in the look of the field under the cursor, or the "a" below
  // would need a colour change before it.
  w.Take();
  w.Put(5, 10, Char('a', field));
  w.Cursor(5, 11, true);
  EXPECT_EQ(w.Take(), "a") << "the first character, in the field's look";
  w.Put(5, 11, Char('b', field));
  w.Cursor(5, 12, true);
  EXPECT_EQ(w.Take(), "b");
  w.Cursor(5, 12, true);
  EXPECT_EQ(w.Take(), "") << "nothing changed, nothing sent";
}

// Nothing is known of a new terminal, so even blanks are sent: position, look and character set
// first, then 80 times 25, or 2000, spaces.
TEST(ScreenWriter, TheFirstFrameIsWrittenCellByCellInExplicitColours) {
  ScreenWriter w;
  w.SetTerminal(Xterm());
  w.SetArea(80, 25);
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) w.Put(r, c, Char(' ', kGrey));
  const std::string bytes = w.Take();
  // Black is sent as black, never left to the terminal's own background;
  // the rows follow each other through the wrap, with no blanking first.
  EXPECT_EQ(bytes, "\x1b[H\x1b[0;37;40m\x1b(B" + std::string(2000, ' '));
}

TEST(ScreenWriter, WithoutColoursAndWithForeignAttributesTheResetTurnsAttributesOff) {
  const Look plain;
  Look bold;
  bold.flags = Look::kBold;
  Look boldUnderline;
  boldUnderline.flags = Look::kBold | Look::kUnderline;
  TerminalCaps mono = Xterm();
  mono.setaf = mono.setab = "";
  struct Case {
    const char* what;
    TerminalCaps caps;
    std::string bytes;
  } cases[] = {
      {"SGR terminal without colours: 0 turns off", mono, "\x1b[0mA\x1b[1;4mB\x1b[0mC"},
      {"foreign strings, one by one", Foreign(), "\x1b&d@A\x1b&dB\x1b&dDB\x1b&d@C"},
  };
  for (const Case& c : cases) {
    ScreenWriter w;
    w.SetTerminal(c.caps);
    w.SetArea(80, 25);
    w.Put(0, 0, Char('a', bold));
    // Leaves the pen bold, so the plain A that follows has to begin by turning attributes off.
    w.Take();
    w.Put(0, 1, Char('A', plain));
    w.Put(0, 2, Char('B', boldUnderline));
    w.Put(0, 3, Char('C', plain));
    EXPECT_EQ(w.Take(), c.bytes) << c.what;
  }
}

// On a terminal that wraps at once, a glyph in the last cell would push the whole screen up a row.
// The writer then turns the margins off around it, or, lacking those strings, sends nothing, not
// even the move.
TEST(ScreenWriter, TheBottomRightCornerNeverScrollsTheTerminal) {
  TerminalCaps wraps = Xterm();
  wraps.newlineGlitch = false;
  TerminalCaps margins = wraps;
  margins.rmam = "\x1b[?7l";
  margins.smam = "\x1b[?7h";
  struct Case {
    const char* what;
    TerminalCaps caps;
    std::string bytes;
  } cases[] = {
      {"wrap deferred (xenl): written", Xterm(), "\x1b[25;80HX"},
      {"wrap at once, margins can be turned off", margins, "\x1b[25;80H\x1b[?7lX\x1b[?7h"},
      {"wrap at once, no way round it: left out", wraps, ""},
  };
  for (const Case& c : cases) {
    ScreenWriter w = Drawn(c.caps);
    w.Put(24, 79, Char('X', kGrey));
    EXPECT_EQ(w.Take(), c.bytes) << c.what;
  }
}

TEST(ScreenWriter, ForgettingWritesEverythingAgain) {
  ScreenWriter w = Drawn(Xterm());
  // Drops the known cells, position, look and character set. The unchanged "d" is therefore sent
  // again, with an absolute move and its full look.
  w.Forget();
  w.Put(0, 3, Char('d', kGrey));
  EXPECT_EQ(w.Take(), "\x1b[1;4H\x1b[0;37;40m\x1b(Bd");
  // The reset goes before the clear because an erase may take the current background. Afterwards
  // the cursor is known to be home, so a move of three and the two colours are enough.
  w.ClearTerminal();
  w.Put(0, 3, Char('d', kGrey));
  EXPECT_EQ(w.Take(), "\x1b[0m\x1b[H\x1b[2J\x1b[3C\x1b[37;40md");
}

// The xterm with what it has for erasing and scrolling.
TerminalCaps XtermThatScrolls() {
  TerminalCaps c = Xterm();
  c.ech = "\x1b[%p1%dX";
  c.el = "\x1b[K";
  c.csr = "\x1b[%i%p1%d;%p2%dr";
  // A line feed scrolls only from the last row of the region, and "\x1bM" only from its first, so
  // the cursor has to be there beforehand.
  c.ind = "\n";
  c.ri = "\x1bM";
  c.indn = "\x1b[%p1%dS";
  c.rin = "\x1b[%p1%dT";
  c.il1 = "\x1b[L";
  c.dl1 = "\x1b[M";
  c.il = "\x1b[%p1%dL";
  c.dl = "\x1b[%p1%dM";
  // Erased cells take the current background, as they do in the model. Without this, coloured
  // blanks have to be written out.
  c.backColourErase = true;
  return c;
}

using Frame = std::vector<Cell>;

// A viewer: a frame of text rows, from `first`, inside a border, with a
// scroll bar whose thumb stands at `thumb`.
Frame Viewer(int first, int thumb) {
  Frame f(80 * 25, Char(' ', kGrey));
  const Look text = Colours(0, 7);
  for (int r = 1; r < 24; ++r) {
    f[r * 80 + 1] = Char('|', text);
    // Each line its own text, as a manual's are.
    std::string line;
    // The text depends only on first + r, so row r of Viewer(1, t) equals row r + 1 of Viewer(0,
    // t): a true scroll by one line. Unsigned arithmetic wraps, so the multiplication is well
    // defined.
    for (unsigned k = 0, seed = static_cast<unsigned>(first + r) * 2654435761u; line.size() < 70; ++k)
      line += (seed >> (k % 24)) % 5 == 0 ? ' ' : static_cast<char>('a' + (seed >> (k % 20) ^ k) % 26);
    for (int c = 2; c < 78; ++c)
      f[r * 80 + c] = Char(c - 3 < static_cast<int>(line.size()) && c >= 3 ? line[c - 3] : ' ', text);
    // This column follows the thumb and not the text, so these are the cells that stay put while
    // the rows beside them move.
    f[r * 80 + 78] = Char(r == thumb ? '#' : ':', text);
  }
  return f;
}

// Whether the model terminal shows the frame.
::testing::AssertionResult ShowsFrame(const testing::TerminalModel& t, const Frame& f) {
  // Compares through Shows, so differences that cannot be seen on a blank do not count; the first
  // mismatch ends the search and is named.
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c)
      if (!t.Shows(r, c, f[r * 80 + c]))
        return ::testing::AssertionFailure() << "row " << r << " column " << c << " shows '" << t.At(r, c).text[0]
                                             << "' instead of '" << f[r * 80 + c].text[0] << "'";
  return ::testing::AssertionSuccess();
}

// The moving part is 23 rows of some 78 cells, about 1800, so a limit of 250 bytes can be met only
// by scrolling and then writing the new lines and the scroll bar. The last case has no scroll
// strings and gets 4000.
TEST(ScreenWriter, RowsMovedByOneLineAreScrolledByTheTerminalButForTheCellsThatStayPut) {
  struct Case {
    const char* what;
    TerminalCaps caps;
    std::string scroll;  // how the bytes begin
    std::size_t most;    // bytes at most
  } cases[] = {
      {"lines deleted and inserted, the shorter", XtermThatScrolls(), "\x1b[2;1H\x1b[M", 250},
      {"a scroll region", [] { TerminalCaps c = XtermThatScrolls(); c.dl.clear(); c.dl1.clear(); return c; }(),
       "\x1b[2;24r", 250},
      {"neither: cell by cell", [] { TerminalCaps c = XtermThatScrolls(); c.csr.clear(); c.dl.clear(); c.dl1.clear(); return c; }(),
       "", 4000},
  };
  for (const Case& c : cases) {
    ScreenWriter w;
    w.SetTerminal(c.caps);
    w.SetArea(80, 25);
    // One model serves all steps of a case, so a cell left wrong by one step is still wrong at the
    // next.
    testing::TerminalModel terminal(80, 25);
    w.Frame(Viewer(0, 3));
    terminal.Feed(w.Take());
    ASSERT_TRUE(ShowsFrame(terminal, Viewer(0, 3))) << c.what;
    int first = 0;
    // The first line shown goes 1, 2, 1, 3, which covers going down, back up and by two lines.
    for (int step : {1, 1, -1, 2}) {
      first += step;
      const Frame next = Viewer(first, 3 + step);
      w.Frame(next);
      const std::string bytes = w.Take();
      terminal.Feed(bytes);
      EXPECT_TRUE(ShowsFrame(terminal, next)) << c.what << ", by " << step;
      EXPECT_LE(bytes.size(), c.most) << c.what << ", by " << step;
      // Only a step of one down begins with the listed bytes; other steps need other sequences.
      if (step == 1) {
        EXPECT_EQ(bytes.substr(0, c.scroll.size()), c.scroll) << c.what;
      }
    }
  }
}

// After the "[" the cursor is in column 1. Erasing from there colours the rest of the row, and a
// jump of 39 reaches column 40 for the "]". Without back colour erase, 39 blanks stand on each
// side of the "]", filling the row to 80.
TEST(ScreenWriter, BlankRunsAreErasedInTheirColourWhereTheTerminalErasesSo) {
  const Look box = Colours(0, 3);
  Frame f(80 * 25, Char(' ', box));
  f[0] = Char('[', box);
  f[40] = Char(']', box);
  struct Case {
    const char* what;
    TerminalCaps caps;
    std::string bytes;
  } cases[] = {
      {"back colour erase: the line erased, then the bracket reached", XtermThatScrolls(),
       "\x1b[H\x1b[0;30;43m\x1b(B[\x1b[K\x1b[39C]"},
      {"no back colour erase: the blanks written", [] { TerminalCaps c = XtermThatScrolls(); c.backColourErase = false; return c; }(),
       "\x1b[H\x1b[0;30;43m\x1b(B[" + std::string(39, ' ') + "]" + std::string(39, ' ')},
  };
  for (const Case& c : cases) {
    ScreenWriter w;
    w.SetTerminal(c.caps);
    w.SetArea(80, 25);
    w.Frame(f);
    const std::string bytes = w.Take();
    // Only the beginning is compared, as the bytes for the other rows follow.
    EXPECT_EQ(bytes.substr(0, c.bytes.size()), c.bytes) << c.what;
  }
}

TEST(ScreenWriter, AnEraseNeverDestroysCellsThatStayOrStartsBeforeAPendingWrap) {
  ScreenWriter w;
  w.SetTerminal(XtermThatScrolls());
  w.SetArea(80, 25);
  testing::TerminalModel terminal(80, 25);
  Frame f(80 * 25, Char(' ', kGrey));
  for (int c = 0; c < 80; ++c) f[c] = Char('=', kGrey);  // the first row ends in a pending wrap
  // An erase sent while the wrap is pending would act on the first row's last cell, so the writer
  // must reach the second row first.
  f[80 + 70] = Char('x', kGrey);
  w.Frame(f);
  terminal.Feed(w.Take());
  ASSERT_TRUE(ShowsFrame(terminal, f));
  // Blanks before the x change colour: erasing to the line's end would take the x.
  const Look box = Colours(0, 3);
  for (int c = 0; c < 60; ++c) f[80 + c] = Char(' ', box);
  w.Frame(f);
  const std::string bytes = w.Take();
  terminal.Feed(bytes);
  EXPECT_TRUE(ShowsFrame(terminal, f));
  EXPECT_EQ(bytes.find("\x1b[K"), std::string::npos);
  // This erases exactly 60 cells, leaving the x in column 70 alone.
  EXPECT_NE(bytes.find("\x1b[60X"), std::string::npos);
}

TEST(ScreenWriter, RandomFramesAreShownExactlyWhateverScrollsAndErasesTheyCost) {
  // The fixed seed gives the same frames on every run, so a failing step can be repeated.
  std::mt19937 random(7);
  const Look looks[] = {kGrey, Colours(0, 7), Colours(15, 1), Colours(0, 3, Look::kReverse), Colours(14, 1, Look::kBlink)};
  ScreenWriter w;
  w.SetTerminal(XtermThatScrolls());
  w.SetArea(80, 25);
  testing::TerminalModel terminal(80, 25);
  Frame f(80 * 25, Char(' ', kGrey));
  for (int step = 0; step < 300; ++step) {
    const int kind = static_cast<int>(random() % 4);
    if (kind == 0) {  // a region moves by some lines, its last column stays
      // The top is at most 19 and the bottom at least two rows lower but never past 24, so the
      // region stays on the screen.
      const int top = static_cast<int>(random() % 20), bottom = top + 2 + static_cast<int>(random() % (23 - top));
      const int by = 1 + static_cast<int>(random() % 3);
      // Cells are read from f and written to g, so a row already changed is never taken as a
      // source.
      Frame g = f;
      for (int r = top; r <= bottom; ++r)
        for (int c = 0; c < 79; ++c) {
          const int from = random() % 2 ? r + by : r - by;
          if (from >= top && from <= bottom) g[r * 80 + c] = f[from * 80 + c];
        }
      f = g;
    } else if (kind == 1) {  // a blank run
      const int r = static_cast<int>(random() % 25), from = static_cast<int>(random() % 80);
      const Look look = looks[random() % 5];
      // The run may be empty, and one that would pass column 79 is cut off there.
      for (int c = from, end = from + static_cast<int>(random() % 80); c < end && c < 80; ++c) f[r * 80 + c] = Char(' ', look);
    } else {  // a few letters
      for (int n = 0; n < 20; ++n)
        f[random() % 2000] = Char(static_cast<char>('a' + random() % 26), looks[random() % 5]);
    }
    // Writer and model live through all 300 steps, so each frame is sent as a change from the last
    // and a wrong belief about the screen can surface later.
    w.Frame(f);
    terminal.Feed(w.Take());
    ASSERT_TRUE(ShowsFrame(terminal, f)) << "step " << step;
  }
}

}  // namespace
}  // namespace zav::platform
