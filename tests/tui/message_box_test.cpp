/*
 * Drives MessageBox by message number with scripted keys, clicks and timer ticks, and checks its
 * answer, its cells and its effect on the timers. As the call returns only when an input closes
 * the box, the script is queued first and its Then steps look at the open box. A box with two
 * buttons answers true for Oui and false for Non, and one with OK answers true. Some texts hold
 * places for a date and time, which WithMoment fills in and which is also tested without a screen.
 */
#include "tui/message_box.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "box_fixture.h"
#include "platform/mouse_driver.h"
#include "settings/settings.h"
#include "support/screen_fixture.h"
#include "tui/colour_scheme.h"
#include "tui/timers.h"

namespace zav::tui {
namespace {

using namespace boxtest;

class MessageBoxTest : public BoxTest {};

TEST_F(MessageBoxTest, YesNoAnswers) {
  // A key counts by its code and by whether it is extended. Alt-N is the extended code 49, and 49
  // is also the character '1', so each of the two lookalikes is followed by Enter: taken for N, it
  // would answer false instead of true. The clicks on the brackets of Oui are followed by 'n' for
  // the same reason, since a click that counted would answer true.
  const std::vector<AnswerCase> cases = {
      {"Enter on the preselected Oui", {kEnter}, true},
      {"Tab then Enter", {kTab, kEnter}, false},
      {"Shift-Tab then Enter", {Extended(15), kEnter}, false},
      {"Up then Enter", {Extended(72), kEnter}, false},
      {"Left then Enter", {Extended(75), kEnter}, false},
      {"Right then Enter", {Extended(77), kEnter}, false},
      {"Down then Enter", {Extended(80), kEnter}, false},
      {"two moves come back to Oui", {kTab, Extended(77), kEnter}, true},
      {"O", {Key('O', 0x18)}, true},
      {"o", {Key('o', 0x18)}, true},
      {"Alt-O", {Extended(24)}, true},
      {"N", {Key('N', 0x31)}, false},
      {"n", {Key('n', 0x31)}, false},
      {"Alt-N", {Extended(49)}, false},
      {"a letter answers whatever is selected", {kTab, Key('o', 0x18)}, true},
      {"Escape is ignored", {kEscape, kEnter}, true},
      {"an extended key with the code of N is not N", {Extended('N'), kEnter}, true},
      {"a character with the code of Alt-N is not Alt-N", {Key(49, 0x02), kEnter}, true},
      {"other letters are ignored", {Key('y', 0x15), Key('a', 0x1E), kEnter}, true},
      {"click on the first cell of Oui", {Click(29, 12)}, true},
      {"click on the last cell of Oui", {Click(35, 12)}, true},
      {"click on the first cell of Non", {Click(44, 12)}, false},
      {"click on the last cell of Non", {Click(50, 12)}, false},
      {"click on the brackets of Oui is ignored", {Click(28, 12), Click(36, 12), Key('n', 0x31)}, false},
      {"click on the brackets of Non is ignored", {Click(43, 12), Click(51, 12), kEnter}, true},
      {"click off row 12 is ignored", {Click(30, 11), Click(45, 13), Click(30, 14), kEnter}, true},
      {"click on Oui after moving to Non", {kTab, Click(32, 12)}, true},
  };
  ExpectAnswers(cases, [] { return MessageBox(201); });
}

TEST_F(MessageBoxTest, OkBoxesCloseOnlyOnTheirKeysAndAlwaysAnswerTrue) {
  // The ignored keys include N and Alt-N, which answer false in a box with two buttons; here the
  // box must stay open until Enter. End has scan code 79, the code of 'O', and must not close it
  // either.
  const std::vector<AnswerCase> cases = {
      {"Enter", {kEnter}, true},
      {"O", {Key('O', 0x18)}, true},
      {"o", {Key('o', 0x18)}, true},
      {"Alt-O", {Extended(24)}, true},
      {"click on the first cell", {Click(35, 12)}, true},
      {"click on the last cell", {Click(44, 12)}, true},
      {"Escape, Tab, arrows, N and Alt-N are ignored",
       {kEscape, kTab, Extended(15), Extended(77), Key('N', 0x31), Extended(49), kEnter},
       true},
      {"End, whose scan code is the code of O, is ignored", {Extended('O'), kEnter}, true},
      {"clicks on the brackets are ignored", {Click(34, 12), Click(45, 12), kEnter}, true},
  };
  for (int number : {302, 999}) {
    ExpectAnswers(cases, [number] { return MessageBox(number); }, std::to_string(number) + ": ");
  }
}

// A sample of the table, each kind of entry: shared titles, quoted words,
// the longest lines, the rightmost title.
TEST_F(MessageBoxTest, TextsAtTheirPlaces) {
  struct Case {
    int number;
    std::string title;
    int titleColumn;
    std::string line1, line2;
    bool yesNo;
  };
  // Title columns follow from centring in the 50 border cells from column 15, rounded down: the
  // title of 201 takes 29 cells, so it starts at 15 + 21 / 2 = 25.
  const Case cases[] = {
      {201, " Suppression de la catégorie ", 25, "  Tous les joueurs et matches seront effacés !",
       "Voulez-vous détruire la catégorie sélectionnée ?", true},
      {304, " Modification de la situation actuelle ", 20, " Il est possible de remettre l'historique de la",
       "   catégorie à zéro. Désirez-vous le faire ?", true},
      {469, " Création des matches ", 29, "  Certains numéros de poules sont incorrects.",
       "   Utilisez la rubrique \"Division en poules\".", false},
      {476, " Encodage d'un résultat ", 28, "   Le nombre de sets encodés est impossible.",
       "    Veillez à encoder un résultat COMPLET !", false},
      {1000, " Confirmation ", 33, "               Vous partez déjà ?",
       " Désirez-vous quitter ce magnifique programme ?", true},
      {1401, " Impression ", 34, "Pas de statut \"Finie\" à la catégorie : la finale",
       " ne sera pas imprimée ! Voulez-vous continuer ?", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    script()
        .Then([&] {
          EXPECT_EQ(Text(c.titleColumn - 1, 9, 1), "═");
          // Reads to the right edge of the screen and then cuts to the byte length of the title,
          // because accented letters take more bytes than cells. What stands after the title is
          // not compared.
          EXPECT_EQ(Text(c.titleColumn, 9, 80 - c.titleColumn).substr(0, c.title.size()), c.title);
          EXPECT_EQ(Text(16, 10, 49).substr(0, c.line1.size()), c.line1);
          EXPECT_EQ(Text(16, 11, 49).substr(0, c.line2.size()), c.line2);
          if (c.yesNo)
            EXPECT_EQ(Text(28, 12, 24), "< (O)ui >      < (N)on >");
          else
            EXPECT_EQ(Text(34, 12, 12), "<   (O)K   >");
        })
        .Key(zav::testing::kEnter);
    MessageBox(c.number);
    ExpectRestored();
  }
}

// A UTF-8 text and the blanks that make it `cells` cells wide.
std::string Padded(const std::string& text, int cells) {
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) --cells;
  // The text must fit in the given cells: a wider one would leave a negative count, which the cast
  // turns into a huge size that std::string refuses by throwing.
  return text + std::string(static_cast<std::size_t>(cells), ' ');
}

// Boxes that name a moment get it written in their place when they open,
// and a box without its moment shows the line for an unknown one.
TEST_F(MessageBoxTest, AMomentIsFilledInWhenTheBoxOpens) {
  struct Case {
    const char* name;
    int number;
    // The fields run day, month, year, hour, minute: {5, 3, 2026, 9, 7} is shown as 05/03 and
    // 09:07. Empty stands for a moment that is not known.
    std::optional<MessageMoment> moment;
    std::string title, line1, line2;
  };
  const Case cases[] = {
      {"folder in use, start known", 101, MessageMoment{5, 3, 2026, 9, 7}, " Tournoi déjà ouvert ",
       "   Ce tournoi est déjà ouvert dans un autre", "      terminal depuis le 05/03 à 09:07."},
      {"folder in use, start unknown", 101, std::nullopt, " Tournoi déjà ouvert ",
       "   Ce tournoi est déjà ouvert dans un autre", "                  terminal."},
      {"a box without a place ignores the moment", 102, MessageMoment{31, 12, 2026, 23, 59}, " Dossier protégé ",
       " Ce dossier est protégé en écriture : le tournoi", "     pourra être lu mais pas sauvegardé ici."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int column = c.number == 101 ? 29 : 31;
    script()
        .Then([&] {
          EXPECT_EQ(Text(column, 9, 80 - column).substr(0, c.title.size()), c.title);
          // Comparing all 49 cells, blanks included, also catches remains of the place marks or of
          // the longer line after a shorter text.
          EXPECT_EQ(Text(16, 10, 49), Padded(c.line1, 49));
          EXPECT_EQ(Text(16, 11, 49), Padded(c.line2, 49));
          EXPECT_EQ(Text(34, 12, 12), "<   (O)K   >");
        })
        .Key(zav::testing::kEnter);
    EXPECT_TRUE(MessageBox(c.number, c.moment));
    ExpectRestored();
  }
}

TEST(MessageMomentTest, EachPlaceTakesItsNumbersWithLeadingZeros) {
  // MM stands for the month after JJ/ and for the minutes after HH:, so the two differ here, 2 and
  // 5, and a mix-up would show. Each number but the year has one digit and needs its leading zero.
  const MessageMoment m{1, 2, 2027, 0, 5};
  EXPECT_EQ(WithMoment("le JJ/MM/AAAA à HH:MM est", m), "le 01/02/2027 à 00:05 est");
  EXPECT_EQ(WithMoment("depuis le JJ/MM à HH:MM.", m), "depuis le 01/02 à 00:05.");
  EXPECT_EQ(WithMoment("sans date", m), "sans date");
}

// The unnamed namespace keeps this helper private to its source file, so another test file may
// define the same name without a clash at link time.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST_F(MessageBoxTest, UnknownNumberIsAWarningWithOkAndNoText) {
  script()
      .Then([&] {
        // Title at column 32, brackets at 34: the border runs from column 15.
        EXPECT_EQ(Text(13, 9, 54), " ╔" + Repeat("═", 17) + " Avertissement " + Repeat("═", 18) + "╗ ");
        // Both text rows are blank across the 50 cells between the side borders, so an unknown
        // number shows no message of its own.
        EXPECT_EQ(Text(13, 10, 54), " ║" + std::string(50, ' ') + "║ ");
        EXPECT_EQ(Text(13, 11, 54), " ║" + std::string(50, ' ') + "║ ");
        EXPECT_EQ(Text(13, 12, 54), " ║" + std::string(19, ' ') + "<   (O)K   >" + std::string(19, ' ') + "║ ");
        EXPECT_EQ(Text(0, 24, 79), " Pressez ENTER ou cliquez sur \"OK\" avec la souris                              ");
      })
      .Key(zav::testing::kEnter);
  EXPECT_TRUE(MessageBox(0));
  ExpectRestored();
}

TEST_F(MessageBoxTest, ColoursOfBothSchemes) {
  using enum Role;
  for (SchemeColours s : {SchemeColours{true, 0x5E, 0x5F, 0x5F, 0x2F}, SchemeColours{false, 0x70, 0x7F, 0x7F, 0x0F}}) {
    SCOPED_TRACE(s.colours ? "colour" : "monochrome");
    UseScheme(s.colours);
    // Read before the box opens. The bottom shadow starts at column 15, so the cell at 14 must
    // still have this attribute while the box is up.
    const std::uint8_t underShadow = Attr(14, 14);
    script()
        .Then([&] {
          // The shadow greys the cells and keeps their characters.
          ExpectRoles(s, {{13, 9, kFrame},     {66, 13, kFrame},    {25, 9, kTitle},     {53, 9, kTitle},
                          {24, 9, kFrame},     {16, 11, kFrame},    {28, 12, kFrame},    {29, 12, kSelected},
                          {35, 12, kSelected}, {36, 12, kFrame},    {44, 12, kButton},   {50, 12, kButton},
                          {67, 10, kShadow},   {68, 10, kShadow},   {67, 11, kShadow},   {68, 11, kShadow},
                          {67, 12, kShadow},   {68, 12, kShadow},   {67, 13, kShadow},   {68, 13, kShadow},
                          {15, 14, kShadow},   {68, 14, kShadow},   {0, 24, kStatusLine}});
          EXPECT_EQ(Attr(14, 14), underShadow);
          // The shadow is two cells wide, 67 and 68, and starts one row below the top border, so
          // column 69 and row 9 must stay out of it.
          EXPECT_NE(Attr(69, 10), 0x07);
          EXPECT_NE(Attr(67, 9), 0x07);
          // The screen behind the box is filled with letters by row plus column: 10 + 67 = 77, and
          // 77 % 26 = 25, which is 'z'.
          EXPECT_EQ(script().CharAt(67, 10), 'a' + (10 + 67) % 26);
        })
        .Key(zav::testing::kTab)
        .Then([&] {
          ExpectRoles(s, {{29, 12, kButton}, {35, 12, kButton}, {44, 12, kSelected}, {50, 12, kSelected},
                          {43, 12, kFrame}, {51, 12, kFrame}});
        })
        .Key(zav::testing::kEnter);
    EXPECT_FALSE(MessageBox(201));
    ExpectRestored();
  }
}

TEST_F(MessageBoxTest, WhileWaitingTheMouseShowsAndTheStatusLineNamesTheKeys) {
  struct Case {
    int number;
    std::string status;
  };
  const Case cases[] = {
      {201, " Pressez \"O\" ou \"N\" ou cliquez sur un bouton avec la souris                    "},
      {302, " Pressez ENTER ou cliquez sur \"OK\" avec la souris                              "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    script()
        .Then([&] {
          EXPECT_TRUE(platform::MouseDriverShowing());
          EXPECT_EQ(Text(0, 24, 79), c.status);
        })
        .Key(zav::testing::kTab)
        .Then([&] { EXPECT_TRUE(platform::MouseDriverShowing()); })
        .Key('o', 0x18);
    EXPECT_TRUE(MessageBox(c.number));
    ExpectRestored();
  }
}

TEST_F(MessageBoxTest, KeysAndClicksWaitingBeforeTheBoxAreDropped) {
  // Both leftovers would answer Non: the key by its letter, the click by falling on the first cell
  // of that button, 44. Only if both are dropped does the Enter queued for the box reach Oui and
  // give true.
  PushKey('n', 0x31);
  MouseEvents.clickPending = true;
  MouseEvents.clickColumn = 44;
  MouseEvents.clickRow = 12;
  script().Key(zav::testing::kEnter);
  EXPECT_TRUE(MessageBox(201));
  ExpectRestored();
}

// Outlives a single test, so the test that uses it sets it back to 0 first.
int gAutosaves = 0;
void CountAutosave() {
  ++gAutosaves;
  AutosaveDone();
}

TEST_F(MessageBoxTest, RunsTheScreenSaverButNeverTheAutosave) {
  gAutosaves = 0;
  SetAutosaveRoutine(CountAutosave);
  settings::Settings.autosaveDelay = 1;     // due after 1080 ticks
  settings::Settings.screenSaverDelay = 3;  // 3240 ticks
  PrepareTimers();
  // The first 1080 ticks make the autosave due, yet the routine must not run while the box waits.
  // Another 2160 reach 3240, where the saver blanks all 25 rows. Tab then has two effects: the box
  // is drawn again and the selection is already on Non, so Enter answers false.
  script()
      .Pass(1080)
      .Then([&] {
        EXPECT_TRUE(TimerState.autosaveDue);
        EXPECT_EQ(gAutosaves, 0);
      })
      .Pass(2160)
      .Then([&] {
        for (int row = 0; row < 25; ++row) EXPECT_EQ(platform::ScreenText(row), std::string(80, ' ')) << row;
      })
      .Key(zav::testing::kTab)  // ends the saver and still reaches the box
      .Then([&] {
        EXPECT_EQ(Text(13, 10, 2), " ║");
        EXPECT_EQ(Attr(44, 12), 0x2F);
      })
      .Key(zav::testing::kEnter);
  EXPECT_FALSE(MessageBox(201));
  // Checked again after the box has closed, as the autosave still due must not run on the way out
  // either.
  EXPECT_EQ(gAutosaves, 0);
  ExpectRestored();
}

TEST_F(MessageBoxTest, Layouts) {
  // The same number, 420, is dumped in both schemes, so its two golden files differ by scheme and
  // not by text. The scheme is switched while no box is open.
  script().Then([] { testing::ExpectGolden("message_box_yes_no_colour.txt", testing::FullDump()); }).Key(zav::testing::kEnter);
  MessageBox(420);
  script().Then([] { testing::ExpectGolden("message_box_ok_colour.txt", testing::FullDump()); }).Key(zav::testing::kEnter);
  MessageBox(1400);
  UseScheme(false);
  script().Then([] { testing::ExpectGolden("message_box_yes_no_mono.txt", testing::FullDump()); }).Key(zav::testing::kEnter);
  MessageBox(420);
  ExpectRestored();
}

}  // namespace
}  // namespace zav::tui
