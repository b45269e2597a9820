/*
 * Drives ErrorBox with scripted keys and clicks, and checks what it draws and answers for an error
 * code. A test queues its script before the call, because the box returns only once an input
 * closes it; a Then step runs while the box is still open and reads its cells. The code picks the
 * buttons, the title and the text, and for codes such as 2 or 999 the title also shows the global
 * CurrentFileName. True means try again, while giving up and closing an OK box both answer false.
 */
#include "tui/error_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "box_fixture.h"
#include "support/screen_fixture.h"

namespace zav::tui {
namespace {

using namespace boxtest;

// CurrentFileName is a global that the box reads, so a test may change it freely: it is cleared
// afterwards and set afresh for the next test.
class ErrorBoxTest : public BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    CurrentFileName = "JOUEURS.ZAV";
  }
  void TearDown() override {
    CurrentFileName.clear();
    BoxTest::TearDown();
  }
};

// Drawn from column 22, these 35 cells put the brackets on 22, 38, 41 and 56; the clickable cells
// lie between them, 23 to 37 and 42 to 55.
const std::string kRetryRow = "< (R)ecommencer >  < (A)bandonner >";
const std::string kOkRow = "<   (O)K   >";

TEST_F(ErrorBoxTest, RetryOrGiveUpAnswers) {
  // With two buttons a move in either direction changes the selection, so one move then Enter
  // gives false and two give true. An extended key carries its scan code, which can equal a
  // letter: Insert is 82, the code of 'R'. That case goes on with 'a', so taking Insert for R
  // would answer true instead of the expected false.
  const std::vector<AnswerCase> cases = {
      {"Enter on the preselected Recommencer", {kEnter}, true},
      {"Tab then Enter", {kTab, kEnter}, false},
      {"Shift-Tab then Enter", {Extended(15), kEnter}, false},
      {"Up then Enter", {Extended(72), kEnter}, false},
      {"Left then Enter", {Extended(75), kEnter}, false},
      {"Right then Enter", {Extended(77), kEnter}, false},
      {"Down then Enter", {Extended(80), kEnter}, false},
      {"two moves come back", {Extended(80), Extended(72), kEnter}, true},
      {"R", {Key('R', 0x13)}, true},
      {"r", {Key('r', 0x13)}, true},
      {"Alt-R", {Extended(19)}, true},
      {"A", {Key('A', 0x1E)}, false},
      {"a", {Key('a', 0x1E)}, false},
      {"Alt-A", {Extended(30)}, false},
      {"Escape is ignored", {kEscape, kEnter}, true},
      {"O and N are not this box's letters", {Key('o', 0x18), Key('N', 0x31), Extended(24), kTab, kEnter}, false},
      {"Insert, whose scan code is the code of R, is ignored", {Extended('R'), Key('a', 0x1E)}, false},
      {"F7, whose scan code is the code of A, is ignored", {Extended('A'), kEnter}, true},
      {"click on the first cell of Recommencer", {Click(23, 12)}, true},
      {"click on the last cell of Recommencer", {Click(37, 12)}, true},
      {"click on the first cell of Abandonner", {Click(42, 12)}, false},
      {"click on the last cell of Abandonner", {Click(55, 12)}, false},
      {"clicks on the brackets of Recommencer are ignored", {Click(22, 12), Click(38, 12), Key('a', 0x1E)}, false},
      {"clicks on the brackets of Abandonner are ignored", {Click(41, 12), Click(56, 12), kEnter}, true},
      {"a click off row 12 is ignored", {Click(50, 11), Click(50, 13), Key('a', 0x1E)}, false},
  };
  ExpectAnswers(cases, [] { return ErrorBox(2); });
}

// Even O or a click on OK answers false, unlike MessageBox, whose OK answers true: a caller that
// repeats its work on true stops here.
TEST_F(ErrorBoxTest, OkBoxAnswersFalseWhateverClosesIt) {
  const std::vector<AnswerCase> cases = {
      {"Enter", {kEnter}, false},
      {"O", {Key('O', 0x18)}, false},
      {"o", {Key('o', 0x18)}, false},
      {"Alt-O", {Extended(24)}, false},
      {"click on the first cell", {Click(35, 12)}, false},
      {"click on the last cell", {Click(44, 12)}, false},
      {"Escape, Tab, R, A and their Alt keys are ignored",
       {kEscape, kTab, Key('r', 0x13), Key('A', 0x1E), Extended(19), Extended(30), kEnter},
       false},
      {"clicks on the brackets are ignored", {Click(34, 12), Click(45, 12), kEnter}, false},
  };
  for (std::uint16_t code : {8, 1002, 1010}) {
    ExpectAnswers(cases, [code] { return ErrorBox(code); }, std::to_string(code) + ": ");
  }
}

TEST_F(ErrorBoxTest, ButtonsByCodeRange) {
  struct Case {
    std::uint16_t code;
    bool retry;
  };
  // Both sides of each change are covered: OK at 0, retry from 1 to 6, OK from 7 to 10, retry from
  // 11 to 1000, OK from 1001 to 2000, retry from 2001 up.
  const Case cases[] = {
      {0, false},    {1, true},     {6, true},     {7, false},    {10, false},   {11, true},
      {12, true},    {999, true},   {1000, true},  {1001, false}, {1003, false}, {2000, false},
      {2001, true},  {2032, true},  {65535, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    script()
        .Then([&] {
          if (c.retry) {
            EXPECT_EQ(Text(22, 12, 35), kRetryRow);
            EXPECT_EQ(Text(0, 24, 79), " Pressez \"R\" ou \"A\" ou cliquez sur un bouton avec la souris                    ");
          } else {
            EXPECT_EQ(Text(15, 12, 50), std::string(19, ' ') + kOkRow + std::string(19, ' '));
            EXPECT_EQ(Text(0, 24, 79), " Pressez ENTER ou cliquez sur \"OK\" avec la souris                              ");
          }
        })
        .Key(zav::testing::kEnter);
    // Enter takes the preselected button, Recommencer for true or OK for false, so the answer
    // equals the retry flag.
    EXPECT_EQ(ErrorBox(c.code), c.retry);
    ExpectRestored();
  }
}

// The cells a UTF-8 text takes on the screen.
int Cells(const std::string& s) {
  int n = 0;
  // A UTF-8 continuation byte has the form 10xxxxxx and takes no cell of its own: é is C3 A9, and
  // only C3 counts.
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
  return n;
}

// The border sign ═ takes three bytes in UTF-8, so the std::string constructor that repeats one
// char cannot build the row.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST_F(ErrorBoxTest, TitleByCodeRangeAndFileName) {
  struct Case {
    std::uint16_t code;
    std::string fileName;
    int column;
    std::string title;
  };
  const std::string longName(60, 'N');
  // The title is centred in the 50 border cells, columns 15 to 64, with an odd spare cell on the
  // right: 21 cells start at 15 + 29 / 2 = 29. The fixed words take 19 cells, which leaves 31 for
  // a file name. These ranges differ from those of the buttons: 1000 has the plain title but
  // offers a retry, and 2000 has the printer title with OK.
  const Case cases[] = {
      {2, "JOUEURS.ZAV", 25, " Fichier JOUEURS.ZAV : Erreur "},
      {101, "CAT07.PRN", 26, " Fichier CAT07.PRN : Erreur "},
      {999, "ZAV.INI", 27, " Fichier ZAV.INI : Erreur "},
      {5, "", 30, " Fichier  : Erreur "},
      // A name too long for the border is cut to keep the title on it.
      {5, longName, 15, " Fichier " + std::string(31, 'N') + " : Erreur "},
      {1000, "JOUEURS.ZAV", 36, " Erreur "},
      {1002, "JOUEURS.ZAV", 36, " Erreur "},
      {1010, "CATEGORI.ZAV", 36, " Erreur "},
      {1999, "JOUEURS.ZAV", 36, " Erreur "},
      {2000, "JOUEURS.ZAV", 29, " Erreur d'imprimante "},
      {2032, "JOUEURS.ZAV", 29, " Erreur d'imprimante "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.fileName);
    CurrentFileName = c.fileName;
    const int length = Cells(c.title);
    script()
        .Then([&] {
          EXPECT_EQ(Text(13, 9, 54), " ╔" + Repeat("═", c.column - 15) + c.title +
                                         Repeat("═", 65 - c.column - length) + "╗ ");
          EXPECT_EQ(Attr(c.column, 9), 0x4F);
          EXPECT_EQ(Attr(c.column + length - 1, 9), 0x4F);
          // When the long name fills the border, the two neighbours checked are the corners,
          // columns 14 and 65.
          EXPECT_EQ(Attr(c.column - 1, 9), 0x4E);
          EXPECT_EQ(Attr(c.column + length, 9), 0x4E);
        })
        .Key(zav::testing::kEnter);
    ErrorBox(c.code);
    ExpectRestored();
  }
}

TEST_F(ErrorBoxTest, LinesOfKnownAndUnknownCodes) {
  struct Case {
    std::uint16_t code;
    std::string line1, line2;
  };
  const std::string otherLine2 = "    Voir manuel technique du DOS ou du BIOS.";
  // An unknown code follows four blanks, so its text shifts right with the number of digits. 1003
  // shows that a code close to known ones still gets the general text.
  const Case cases[] = {
      {2, "            2 : Fichier introuvable.", "  Le fichier est absent du répertoire courant."},
      {4, "   4 : Trop de fichiers ouverts simultanément.", "      (voir \"FILES=\" dans le CONFIG.SYS)"},
      {156, "156 : Erreur positionnement des têtes du disque.", " Le contrôleur de disque a mal été réinitialisé."},
      {1001, "       1001 : Place mémoire insuffisante.", "       L'opération courante est stoppée."},
      {1010, "   1010 : Données sauvegardées incohérentes.", "          La récupération est stoppée."},
      {2128, "          2128 : Imprimante non prête.", "           Imprimante occupée (Busy)."},
      {0, "    0 : Erreur non prévue par le programme.", otherLine2},
      {42, "    42 : Erreur non prévue par le programme.", otherLine2},
      {1003, "    1003 : Erreur non prévue par le programme.", otherLine2},
      {65535, "    65535 : Erreur non prévue par le programme.", otherLine2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    script()
        .Then([&] {
          // From column 16 to the right border, the rest of the row blank.
          EXPECT_EQ(Text(16, 10, 49), c.line1 + std::string(49 - Cells(c.line1), ' '));
          // The padding counts cells because an accented letter takes two bytes. A line must not
          // exceed 49 cells, or the negative count would make the string constructor throw.
          EXPECT_EQ(Text(16, 11, 49), c.line2 + std::string(49 - Cells(c.line2), ' '));
        })
        .Key(zav::testing::kEnter);
    ErrorBox(c.code);
    ExpectRestored();
  }
}

TEST_F(ErrorBoxTest, ColoursOfBothSchemes) {
  using enum Role;
  for (SchemeColours s : {SchemeColours{true, 0x4E, 0x4F, 0x4F, 0x3F}, SchemeColours{false, 0x70, 0x7F, 0x7F, 0x0F}}) {
    SCOPED_TRACE(s.colours ? "colour" : "monochrome");
    UseScheme(s.colours);
    CurrentFileName = "JOUEURS.ZAV";
    script()
        .Then([&] {
          // The brackets keep the frame colour even beside the selected button: 37 is lit, 38 is
          // not. The title of this file name takes 30 cells, 25 to 54.
          ExpectRoles(s, {{13, 9, kFrame},     {24, 9, kFrame},     {25, 9, kTitle},     {54, 9, kTitle},
                          {55, 9, kFrame},     {16, 10, kFrame},    {22, 12, kFrame},    {23, 12, kSelected},
                          {37, 12, kSelected}, {38, 12, kFrame},    {41, 12, kFrame},    {42, 12, kButton},
                          {55, 12, kButton},   {56, 12, kFrame},    {68, 10, kShadow},   {68, 11, kShadow},
                          {68, 12, kShadow},   {68, 13, kShadow},   {15, 14, kShadow},   {0, 24, kStatusLine}});
        })
        .Key(zav::testing::kDown)
        .Then([&] { ExpectRoles(s, {{23, 12, kButton}, {37, 12, kButton}, {42, 12, kSelected}, {55, 12, kSelected}}); })
        .Key(zav::testing::kEnter);
    EXPECT_FALSE(ErrorBox(2));
    ExpectRestored();
  }
}

TEST_F(ErrorBoxTest, Layouts) {
  // The first box is drawn in colour, the scheme the fixture starts with. Each script ends with
  // the Enter that closes its own box, so the next one starts with nothing left over.
  script().Then([] { testing::ExpectGolden("error_box_file_colour.txt", testing::FullDump()); }).Key(zav::testing::kEnter);
  ErrorBox(2);
  UseScheme(false);
  CurrentFileName = "MATCHES.ZAV";
  script().Then([] { testing::ExpectGolden("error_box_file_mono.txt", testing::FullDump()); }).Key(zav::testing::kEnter);
  ErrorBox(101);
  script().Then([] { testing::ExpectGolden("error_box_memory_mono.txt", testing::FullDump()); }).Key(zav::testing::kEnter);
  ErrorBox(1001);
  ExpectRestored();
}

}  // namespace
}  // namespace zav::tui
