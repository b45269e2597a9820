/*
 * Drives the print preview with scripted keys and mouse clicks, then checks the screen, the bytes
 * a recording printer received and the state left behind. UseFile writes a category's print file
 * and loads its index, and must come before Run, which queues the inputs, calls Preview and
 * compares the screen with its earlier dump. What the open preview shows can be seen just from a
 * scripted step, hence the `look` callback between the inputs and the closing Escape. The line
 * table, the active printer codes and the help hooks are globals shared between tests, so the
 * fixture resets them.
 */
#include "print/preview.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "print/printer_output.h"
#include "settings/settings.h"
#include "screens/index_boxes.h"
#include "storage/index_files.h"
#include "storage/storage_fixture.h"
#include "support/cp437_text.h"
#include "support/printer_recorder.h"
#include "tui/error_box.h"
#include "tui/input_loop.h"

namespace zav::print {
namespace {

using zav::testing::Click;
using zav::testing::Extended;
using zav::testing::Input;
using zav::testing::kEnter;
using zav::testing::kEscape;
using zav::testing::Key;
using zav::testing::kYes;
namespace scan = tui::scan;

const Input kPrintKey = Key('i', 0x17);
const Input kRetry = Key('r', 0x13);
const Input kGiveUp = Key('a', 0x1E);

std::string Numbered(int count) {
  std::string file;
  for (int n = 1; n <= count; ++n) file += "ligne " + std::to_string(n) + "\r\n";
  return file;
}

class PreviewTest : public storage::testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    storage::ResetLineTable();
    ActiveCodes = {};
  }
  void TearDown() override {
    // The hooks are removed here because a test may install ShowHelp, which would otherwise still
    // answer F1 in the next test.
    tui::SetHelpHooks(nullptr, nullptr);
    storage::ResetLineTable();
    StorageTest::TearDown();
  }

  // The category's print file, its index built and loaded as the main menu does.
  void UseFile(int category, const std::string& bytes) {
    WriteBytes(storage::PrintFileName(category), bytes);
    ASSERT_TRUE(screens::BuildIndex(storage::kPrintIndexKind, category));
    ASSERT_TRUE(screens::LoadIndex(storage::kPrintIndexKind));
  }

  // Runs the preview over the inputs (Escape added), checking that it puts
  // everything back; `look` runs just before the Escape.
  void Run(int category, const std::vector<Input>& inputs, std::function<void()> look = {}) {
    // Taken before any input is queued, so that the comparison after Preview covers the whole
    // screen, and the hide counter shows whether each hiding of the mouse was matched by a
    // showing.
    const std::string before = zav::testing::FullDump();
    const int hideCount = platform::MouseDriver.hideCount;
    Script(inputs);
    if (look) script().Then(look);
    script().Key(kEscape.character, kEscape.scan);
    Preview(category);
    // An input left over means that the preview closed too early or that a box expected to ask
    // something never appeared.
    EXPECT_TRUE(script().ScriptEmpty());
    EXPECT_EQ(zav::testing::FullDump(), before);
    EXPECT_EQ(platform::MouseDriver.hideCount, hideCount);
  }

  // The first line number shown on row 2 ("ligne n"), or 0.
  int TopShown() {
    // The number starts at offset 6, after "ligne ", and std::stoi stops at the blanks that pad
    // the row.
    const std::string row = Text(3, 2, 20);
    return row.starts_with("ligne ") ? std::stoi(row.substr(6)) : 0;
  }

  // Rows 2 to 22 show lines top, top + 1 ... as far as the file goes, and
  // blanks below.
  void ExpectPage(int top, int count) {
    for (int row = 2; row <= 22; ++row) {
      const int n = top + row - 2;
      std::string expected = n <= count ? "ligne " + std::to_string(n) : "";
      // Padding to the full 73 columns makes the comparison catch remains of a longer line drawn
      // there earlier.
      expected.resize(73, ' ');
      EXPECT_EQ(Text(3, row, 73), expected) << "row " << row;
    }
  }

  zav::testing::PrinterRecorder printer;
};

TEST_F(PreviewTest, ScreenLayout) {
  // The input is the golden that the print file test compares its own output with, so a change to
  // the report's text alters these two screens as well.
  const std::string golden = ReadBytes(std::string(ZAV_GOLDEN_DIR) + "/print_file_cat03.prn");
  for (bool colours : {true, false}) {
    UseScheme(colours);
    UseFile(3, golden);
    std::string dump;
    Run(3, {}, [&] { dump = zav::testing::FullDump(); });
    zav::testing::ExpectGolden(colours ? "preview_colour.txt" : "preview_mono.txt", dump);
  }
}

TEST_F(PreviewTest, KeysAndScrollBarClicksMoveThePage) {
  struct Case {
    const char* what;
    int lines;
    std::vector<Input> inputs;
    int top;
  };
  const Input home = Extended(scan::kHome), pgUp = Extended(scan::kPgUp), up = Extended(scan::kUp),
              down = Extended(scan::kDown), pgDn = Extended(scan::kPgDn), end = Extended(scan::kEnd);
  // A page has 21 rows but PgUp and PgDn move by 20, keeping one line in common: from 1, three
  // PgDn give 21, 41, 61. The last top is the line count less 20, so 100 lines stop at 80 and 30
  // lines at 10. The click case goes 80, 60, 61, 62, 61. Column 77 is the scroll bar, and its rows
  // 2, 3, 4, 20, 21 and 22 act as Home, PgUp, Up, Down, PgDn and End.
  const std::vector<Case> cases = {
      {"10 lines: nothing moves", 10, {pgDn, down, end, Click(77, 22), Click(77, 21), Click(77, 20)}, 1},
      {"30 lines: PgDn goes to the last page", 30, {pgDn}, 10},
      {"30 lines: End", 30, {end}, 10},
      {"30 lines: PgUp from the last page", 30, {end, pgUp}, 1},
      {"30 lines: Down past the end stops", 30, std::vector<Input>(12, down), 10},
      {"100 lines: PgDn four times", 100, {pgDn, pgDn, pgDn, pgDn}, 80},
      {"100 lines: PgDn three times", 100, {pgDn, pgDn, pgDn}, 61},
      {"100 lines: PgUp from the end", 100, {end, pgUp}, 60},
      {"100 lines: PgUp near the start", 100, {down, down, pgUp}, 1},
      {"100 lines: Down, Down, Up", 100, {down, down, up}, 2},
      {"100 lines: Up at the start", 100, {up}, 1},
      {"100 lines: Home after End", 100, {end, home}, 1},
      {"100 lines: Ctrl-End, Ctrl-PgUp, Ctrl-PgDn, Ctrl-Home",
       100,
       {Extended(scan::kCtrlEnd), Extended(scan::kCtrlPgUp), Extended(scan::kCtrlPgDn), Extended(scan::kCtrlHome)},
       1},
      {"100 lines: Ctrl-PgDn", 100, {Extended(scan::kCtrlPgDn)}, 80},
      {"clicks: End, PgUp, Down, Down, Up", 100, {Click(77, 22), Click(77, 3), Click(77, 20), Click(77, 20), Click(77, 4)}, 61},
      {"clicks: PgDn then Home", 100, {Click(77, 21), Click(77, 2)}, 1},
      {"clicks off the scroll bar do nothing", 100, {Click(76, 22), Click(78, 21), Click(10, 20)}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseFile(1, Numbered(c.lines));
    Run(1, c.inputs, [&] { ExpectPage(c.top, c.lines); });
  }
}

TEST_F(PreviewTest, ALongLineIsCutAtTheFrame) {
  // The long line is the fourth, so it falls on row 5. Columns 3 to 75 hold its first 73
  // characters, and the blank, bar and blank in columns 76 to 78 must survive it.
  UseFile(1, "court\r\n2\r\n3\r\n" + std::string(100, 'x') + "\r\n");
  Run(1, {}, [&] {
    EXPECT_EQ(Text(3, 5, 73), std::string(73, 'x'));
    EXPECT_EQ(Text(76, 5, 3), " ▒ ");
    EXPECT_EQ(Text(3, 2, 73), "court" + std::string(68, ' '));
  });
}

TEST_F(PreviewTest, AFileLongerThanTheIndexShowsItsFirst2500LinesAndPrintsThemAll) {
  settings::Settings.printerType = settings::PrinterType::kUserDefined;
  UseFile(1, Numbered(3000));
  // End stops at 2480, which is 2500 less 20, and Down and PgDn must not pass it. The printing
  // still delivers 3000 lines, so it cannot be limited to what the index holds.
  Run(1, {Extended(scan::kEnd), Extended(scan::kDown), Extended(scan::kPgDn), kPrintKey, kYes},
      [&] { EXPECT_EQ(TopShown(), 2480); });
  EXPECT_EQ(printer.bytes, Numbered(3000) + "\f");
}

// Help as F1 shows it: the help index loaded over the print index.
void ShowHelp(int) {
  // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
  // before the index is built from it.
  std::ofstream("ZAV.HLP", std::ios::binary) << "aide 1\r\naide 2 qui est plus longue\r\n";
  ASSERT_TRUE(screens::PrepareHelpIndex());
  tui::CurrentFileName = "ZAV.HLP";
}

TEST_F(PreviewTest, AfterHelpThePreviewReadsItsOwnIndexAndPrintsItsOwnFile) {
  tui::SetHelpHooks(ShowHelp, nullptr);
  settings::Settings.printerType = settings::PrinterType::kUserDefined;  // no codes: the bytes are the file's
  UseFile(2, Numbered(50));
  Run(2, {Extended(scan::kF1), Extended(scan::kPgDn), kPrintKey, kYes}, [&] { EXPECT_EQ(TopShown(), 21); });
  EXPECT_EQ(storage::LineTable.loadedIndex, storage::kPrintIndexLoaded);
  EXPECT_EQ(printer.bytes, Numbered(50) + "\f");
}

TEST_F(PreviewTest, WithoutPrinterTypeTheKeyITellsSoAndPrintsNothing) {
  // i, I and Alt-I alike.
  for (const Input& key : {kPrintKey, Key('I', 0x17), Extended(0x17)}) {
    UseFile(1, Numbered(5));
    std::string line;
    // These steps are queued ahead of the ones Run adds: the key opens the message, the callback
    // reads it while it is up, and the Enter passed to Run closes it.
    script().Key(key).Then([&] { line = Text(14, 10, 52); });
    Run(1, {kEnter});
    EXPECT_NE(line.find("Aucun type d'imprimante"), std::string::npos) << line;
    EXPECT_TRUE(printer.bytes.empty());
    EXPECT_EQ(printer.begins, 0);
  }
}

TEST_F(PreviewTest, PrintingWrapsTheLinesAndEndsWithOneFormFeed) {
  settings::Settings.printerType = settings::PrinterType::kProPrinter;
  UseFile(1, "ZAV x\r\n--- s\r\n- Poule 1\r\nplain\r\nZAV y\r\n");
  Run(1, {Key('I', 0x17), kYes}, [&] { EXPECT_EQ(Text(3, 2, 6), "ZAV x "); });
  // The literals are split after \x1b because a hex escape takes in every hex digit that follows,
  // and E and F are such digits. The zero byte is added as a std::string since a C string would
  // end there.
  const std::string reset = "\x12\x1b" "F\x1b-" + std::string(1, '\0');
  // A form feed comes before the second ZAV line but not before the first, and one more ends the
  // printing.
  EXPECT_EQ(printer.bytes, reset + "\x12\x1b" "E\x1b-\x01" "ZAV x\r\n\x1b-" + std::string(1, '\0') + "\x1b" "F" +
                               "\x1b" "E--- s\r\n\x1b" "F" + "\x0f- Poule 1\r\n\x12" + "plain\r\n" +
                               "\f\x12\x1b" "E\x1b-\x01" "ZAV y\r\n\x1b-" + std::string(1, '\0') + "\x1b" "F" + "\f");
  EXPECT_EQ(printer.begins, 1);
  EXPECT_EQ(printer.ends, 1);
}

TEST_F(PreviewTest, NoPaperAtTheFirstByteThenRecommencerGoesOn) {
  settings::Settings.printerType = settings::PrinterType::kUserDefined;
  UseFile(1, Numbered(3));
  printer.FailAt(0, platform::kPrinterOutOfPaper);
  Run(1, {kPrintKey, kYes, kRetry});
  EXPECT_EQ(printer.bytes, Numbered(3) + "\f");
  // One attempt more than the bytes received: the first byte failed once and was sent again, with
  // nothing lost or doubled.
  EXPECT_EQ(printer.attempts, static_cast<int>(printer.bytes.size()) + 1);
}

TEST_F(PreviewTest, GivingUpAByteEndsThePrintingButTheFormFeedIsStillTried) {
  settings::Settings.printerType = settings::PrinterType::kUserDefined;
  UseFile(1, Numbered(3));
  printer.FailAt(9, platform::kPrinterIoError);  // in line 2
  Run(1, {kPrintKey, kYes, kGiveUp});
  EXPECT_EQ(printer.bytes, "ligne 1\r\n\f");
}

TEST_F(PreviewTest, EscapeStopsThePrintingAfterTheCurrentLine) {
  settings::Settings.printerType = settings::PrinterType::kUserDefined;
  UseFile(1, Numbered(100));
  printer.afterByte = [](std::size_t count) {
    if (count == 12) platform::KeyStroke({27, 1});  // typed during line 2
  };
  Run(1, {kPrintKey, kYes});
  EXPECT_EQ(printer.bytes, "ligne 1\r\nligne 2\r\n\f");
}

TEST_F(PreviewTest, StoppedWhileThePrinterHeldAByteNoQuestionIsAsked) {
  settings::Settings.printerType = settings::PrinterType::kUserDefined;
  UseFile(1, Numbered(3));
  printer.FailAt(4, platform::kPrinterStopped, 2);  // the byte, then the form feed
  // No answer is scripted after kYes, so a question about the fault would take the closing Escape
  // and leave the preview without one. The printing must still be ended once.
  Run(1, {kPrintKey, kYes});
  EXPECT_EQ(printer.bytes, "lign");
  EXPECT_EQ(printer.ends, 1);
}

TEST_F(PreviewTest, APrintingLostAtItsEndIsPrintedAgainOnRecommencer) {
  settings::Settings.printerType = settings::PrinterType::kUserDefined;
  UseFile(1, Numbered(2));
  printer.endFault = platform::kPrinterNotAnswering;
  std::string line;
  script().Key(kPrintKey.character, kPrintKey.scan).Key(kYes.character, kYes.scan);
  script().Then([&] { line = Text(14, 10, 52); }).Key(kRetry.character, kRetry.scan);
  Run(1, {kGiveUp});
  EXPECT_NE(line.find("2064"), std::string::npos) << line;
  EXPECT_EQ(printer.begins, 2);
  // The fault is reported after the last byte was taken, so resending one byte would not do: the
  // retry begins a new printing and sends the file and its form feed from the start.
  EXPECT_EQ(printer.bytes, Numbered(2) + "\f" + Numbered(2) + "\f");
}

}  // namespace
}  // namespace zav::print
