/*
 * Checks the words, columns and colours of the status line on row 24 and the title on row 0, in
 * colour and in monochrome. The fixture first surrounds both places with marked cells; each case
 * then draws over an earlier text, reads the cells back and looks at the marks again. A last test
 * sets a small window, colours and cursor of its own and expects drawing to leave them as they
 * were. The colour scheme is a global, so the fixture saves it before a test and puts it back
 * afterwards.
 */
#include "tui/status_line.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_fixture.h"
#include "tui/colour_scheme.h"
#include "tui/screen_layer.h"

namespace zav::tui {
namespace {

class StatusLineTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    savedScheme_ = ColourScheme;
    ColourScheme = kColourScheme;
  }
  void TearDown() override {
    ColourScheme = savedScheme_;
    ScreenTest::TearDown();
  }
  // The scheme has to match the mode the screen was started in: the tests expect attributes 0x3E
  // and 0x3F with colours, 0x70 and 0x7F without.
  void UseScheme(bool colours) {
    StartScreen(colours);
    ColourScheme = colours ? kColourScheme : kMonochromeScheme;
  }
  // Marks the cells just outside a text's place, to see they stay untouched.
  void MarkAround() {
    // Background 1 and foreground 2 give attribute 0x12, which neither text uses, so a cell
    // painted over by mistake shows in its colour too.
    SetBackground(1);
    SetForeground(2);
    // Column 79 follows the 79 status columns 0 to 78; columns 25 and 54 flank the title's 26 to
    // 53; row 23 is just above the status line.
    GoTo(79, 24);
    WriteText("#");
    GoTo(25, 0);
    WriteText("#");
    GoTo(54, 0);
    WriteText("#");
    GoTo(0, 23);
    WriteText("#");
  }
  void ExpectMarksKept() {
    // The list takes its element type from the one spelled-out pair, so at least one entry must
    // keep it.
    for (auto [column, row] : {std::pair{79, 24}, {25, 0}, {54, 0}, {0, 23}}) {
      EXPECT_EQ(Text(column, row, 1), "#") << column << "," << row;
      EXPECT_EQ(Attr(column, row), 0x12) << column << "," << row;
    }
  }
  void ExpectAttributes(int column, int row, int length, std::uint8_t attribute) {
    for (int c = column; c < column + length; ++c) EXPECT_EQ(Attr(c, row), attribute) << c;
  }

 private:
  std::uint8_t savedScheme_ = 0;
};

TEST_F(StatusLineTest, StatusTextsOnTheLastRow) {
  struct Case {
    int number;
    std::string text;
  };
  // Numbers without a text, even a negative one, must still write 79 spaces, or the previous text
  // would stay readable.
  const std::string blank(79, ' ');
  const Case cases[] = {
      {1, " Création d'une nouvelle catégorie                                     F1-Aide "},
      {9, " Quitter définitivement le programme                                   F1-Aide "},
      {301, " Nom de la catégorie : 20 caractères maximum (mise en majuscules automatique)  "},
      {304, " Retourner au menu principal sans enregistrer les changements          F1-Aide "},
      {705, " Retourner au menu principal sans enregistrer les changements          F1-Aide "},
      {456, " Enregistrer le nouveau n° de poule                                    F1-Aide "},
      {500, " Pressez ENTER ou cliquez sur \"OK\" avec la souris                              "},
      {902, " Pressez ENTER ou cliquez sur \"OK\" avec la souris                              "},
      {1102, " Pressez ENTER ou cliquez sur \"OK\" avec la souris                              "},
      {1401, " Pressez ENTER ou cliquez sur \"OK\" avec la souris                      F1-Aide "},
      {801, " Pressez \"T\" pour accéder à la table des matières ou ESCAPE pour quitter       "},
      {1403, " Pressez ESCAPE pour interrompre l'opération en cours                          "},
      {1501, " Pressez ESCAPE pour interrompre l'opération en cours                          "},
      {0, blank},
      {601, blank},
      {999, blank},
      {-1, blank},
  };
  for (bool colours : {true, false}) {
    UseScheme(colours);
    MarkAround();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.number) + (colours ? " colour" : " monochrome"));
      ShowStatus(1201);  // every text overwrites the whole previous one
      ShowStatus(c.number);
      EXPECT_EQ(Text(0, 24, 79), c.text);
      ExpectAttributes(0, 24, 79, colours ? 0x3E : 0x70);
      ExpectMarksKept();
    }
  }
}

TEST_F(StatusLineTest, TitlesInTheTopRowMiddle) {
  struct Case {
    int number;
    std::string text;
  };
  const Case cases[] = {
      {0, " SELECTION D'UNE CATEGORIE  "},    {2, "DESTRUCTION D'UNE CATEGORIE "},
      {8, "   QUITTER LE PROGRAMME     "},    {451, "REPARTITION DANS LES POULES "},
      {800, "            AIDE            "},  {10, std::string(28, ' ')},
      {999, std::string(28, ' ')},
  };
  for (bool colours : {true, false}) {
    UseScheme(colours);
    MarkAround();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.number) + (colours ? " colour" : " monochrome"));
      // Another title goes first, so a title that fails to fill its 28 columns can leave remains
      // of it.
      ShowTitle(470);
      ShowTitle(c.number);
      EXPECT_EQ(Text(26, 0, 28), c.text);
      ExpectAttributes(26, 0, 28, colours ? 0x3F : 0x7F);
      ExpectMarksKept();
    }
  }
}

TEST_F(StatusLineTest, CallersWindowColoursAndCursorAreKept) {
  // Rows 0 and 24 both lie outside this window, so the texts must reach them without being
  // confined to it or leaving it changed.
  SetWindow(10, 5, 30, 12);
  SetBackground(4);
  SetForeground(128 + 11);  // blinking
  GoTo(7, 3);
  // Taken after the last setting call, since the attribute is compared with this copy and not with
  // a literal.
  const ScreenStateRecord before = ScreenState;
  ShowStatus(4);
  ShowTitle(4);
  ShowStatus(999);
  EXPECT_EQ(ScreenState.windowLeft, 10);
  EXPECT_EQ(ScreenState.windowTop, 5);
  EXPECT_EQ(ScreenState.windowRight, 30);
  EXPECT_EQ(ScreenState.windowBottom, 12);
  EXPECT_EQ(ScreenState.background, 4);
  EXPECT_EQ(ScreenState.foreground, 128 + 11);
  EXPECT_EQ(ScreenState.attribute, before.attribute);
  EXPECT_EQ(ScreenState.cursorColumn, 7);
  EXPECT_EQ(ScreenState.cursorRow, 3);
  // The caller's next text goes where and how it would have gone.
  WriteText("x");
  EXPECT_EQ(Text(17, 8, 1), "x");
  // The cursor counts from the window's corner: 10 + 7 is column 17, 5 + 3 is row 8. The attribute
  // is blink 0x80, background 4 as 0x40 and foreground 0x0B, together 0xCB.
  EXPECT_EQ(Attr(17, 8), 0xCB);
}

}  // namespace
}  // namespace zav::tui
