/*
 * Checks how CSV rows become players of one category and how these join its list. Plan chains
 * ReadCsv and PlanImport against the fixture's category and yields players, problems with their
 * lines and a count of rows meant for other categories; AddPlayers then puts the planned players
 * into the list. DUPONT Jean is registered before each test, and the duplicate, capacity and
 * ordering tests count on him.
 */
#include "import/player_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player_list.h"
#include "support/cp437_text.h"

namespace zav::import {
namespace {

using zav::testing::Cp437;

class PlayerRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    c.name.assign("JUNIORS");
    c.situation = core::kPools;
    Register("DUPONT", "Jean");
  }
  // c belongs to the fixture and not to the category table, so its players are freed here by hand.
  void TearDown() override { core::FreePlayers(c); }
  // Skips PlanImport, so the names must be given as the records hold them, already capitalised.
  void Register(const char* last, const char* first) {
    std::vector<core::PlayerRecord> one(1);
    one[0].lastName.assign(last);
    one[0].firstName.assign(first);
    ASSERT_TRUE(AddPlayers(c, one));
  }
  // Planning compares the rows with c but adds nothing to it, so a test can plan several times on
  // the same category.
  ImportPlan Plan(const std::u32string& csv) { return PlanImport(ReadCsv(csv), c); }
  core::CategoryRecord c;
};

// The names as the player dialog gives them, blanks at both ends dropped,
// columns in any order and unknown ones ignored.
TEST_F(PlayerRowsTest, PlayersGetTheDialogsCapitals) {
  const ImportPlan plan = Plan(
      U"Club;Âge;PRÉNOM;Remarque;Nom\n"
      U"  tt ciney ; 12 ; jean-éric ;x; lefèvre-müller \n"
      U";;élodie;;ça\n");
  // The message is read only when the assertion fails, so problems[0] is not touched while the
  // vector is empty.
  ASSERT_TRUE(plan.problems.empty()) << plan.problems[0].message;
  ASSERT_EQ(plan.players.size(), 2u);
  // In a last name è and ç lose their accents while ü becomes Ü. First names and clubs get a
  // capital on the first letter only, and the é of élodie stays small.
  EXPECT_EQ(plan.players[0].lastName.view(), Cp437("LEFEVRE-MÜLLER"));
  EXPECT_EQ(plan.players[0].firstName.view(), Cp437("Jean-éric"));
  EXPECT_EQ(plan.players[0].age.view(), "12");
  EXPECT_EQ(plan.players[0].club.view(), "Tt ciney");
  EXPECT_EQ(plan.players[1].lastName.view(), "CA");
  EXPECT_EQ(plan.players[1].firstName.view(), Cp437("élodie"));
  EXPECT_EQ(plan.players[1].inRunning, 1);
  EXPECT_EQ(plan.players[1].pool, 0);
}

TEST_F(PlayerRowsTest, EveryFaultIsReportedWithTheLineItsRecordStartsOn) {
  struct Case {
    const char* name;
    std::u32string row;  // after the header "nom,prénom,âge,club", on line 2
    std::string message;
  };
  // The lengths and the age sit one past their limits: 16 for 15, 21 for 20 and 100 for 99. The
  // bad quoting is found by ReadCsv and must come through the plan as one more problem.
  const Case cases[] = {
      {"no last name", U" ,Anne,,", "le nom manque"},
      {"a last name of 16", U"ABCDEFGHIJKLMNOP,Anne", "le champ « nom » a 16 caractères, 15 au plus"},
      {"a first name of 16", U"A,ABCDEFGHIJKLMNOP", "le champ « prénom » a 16 caractères, 15 au plus"},
      {"a club of 21", U"A,B,,ABCDEFGHIJKLMNOPQRSTU", "le champ « club » a 21 caractères, 20 au plus"},
      {"an age of 100", U"A,B,100,", "l'âge « 100 » n'est pas un nombre de 0 à 99"},
      {"an age that is no number", U"A,B,1a,", "l'âge « 1a » n'est pas un nombre de 0 à 99"},
      {"a negative age", U"A,B,-1,", "l'âge « -1 » n'est pas un nombre de 0 à 99"},
      {"a character without a form", U"Łukasz,B", "le caractère « Ł » du champ « nom » n'a pas de forme dans le jeu de caractères du programme"},
      {"a control character", U"A\u0007,B", "le caractère « ? » du champ « nom » n'a pas de forme dans le jeu de caractères du programme"},
      {"a line break", U"\"A\nB\",C", "le champ « nom » contient un saut de ligne"},
      {"already registered", U"dupont,jean", "ce joueur est déjà inscrit dans la catégorie"},
      {"bad quoting", U"\"A\"B,C", "texte après le guillemet qui ferme un champ"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The good ZOLA row shows that a fault costs one problem and does not spill onto the next
    // record.
    const ImportPlan plan = Plan(U"nom,prénom,âge,club\n" + k.row + U"\nZOLA,Émile\n");
    ASSERT_EQ(plan.problems.size(), 1u);
    EXPECT_EQ(plan.problems[0].line, 2);
    EXPECT_EQ(plan.problems[0].message, k.message);
  }
  // Twice in the file, the same once capitalised: the second one.
  const ImportPlan twice = Plan(U"nom,prénom\nMartin,anne\n\"Anne\nMarie\",x\nmartin,Anne\n");
  ASSERT_EQ(twice.problems.size(), 2u);
  EXPECT_EQ(twice.problems[0].line, 3);
  EXPECT_EQ(twice.problems[1].line, 5);
  EXPECT_EQ(twice.problems[1].message, "ce joueur est déjà plus haut dans le fichier");
  // No last name column.
  const ImportPlan headless = Plan(U"prénom,club\nAnne,TT\n");
  // A missing column is one problem of the header, not one for each row below it.
  ASSERT_EQ(headless.problems.size(), 1u);
  EXPECT_EQ(headless.problems[0].line, 1);
}

// A knockout round s holds 2 x s players, as the player dialog refuses the
// next one; the pool stage 65535.
TEST_F(PlayerRowsTest, NoMorePlayersThanTheCategoryHolds) {
  c.situation = 2;  // the 1/2 finals: 4 players, one registered
  const ImportPlan plan = Plan(U"nom\nA\nB\nC\nD\nE\n");
  ASSERT_EQ(plan.problems.size(), 2u);
  EXPECT_EQ(plan.problems[0].line, 5);
  EXPECT_EQ(plan.problems[0].message, "la catégorie est complète : 4 joueurs au plus");
  EXPECT_EQ(plan.problems[1].line, 6);
  EXPECT_EQ(PlayerLimit(c), 4);
  c.situation = core::kPools;
  EXPECT_EQ(PlayerLimit(c), 65535);
}

// The export's players.csv holds every category: only this one's rows are
// taken, compared after capitals, the others skipped without a word.
TEST_F(PlayerRowsTest, TheCategoryColumnKeepsThisCategorysRows) {
  // An empty category cell does not stand for this category: the Nobody row is counted with DAMES,
  // which makes 2.
  const ImportPlan plan = Plan(
      U"catégorie;nom;prénom\n"
      U"juniors ;Adam;Luc\n"
      U"DAMES;Bert;Eve\n"
      U"Juniors;Colin;Paul\n"
      U";Nobody;X\n");
  EXPECT_TRUE(plan.problems.empty());
  ASSERT_EQ(plan.players.size(), 2u);
  EXPECT_EQ(plan.players[1].lastName.view(), "COLIN");
  EXPECT_EQ(plan.otherCategories, 2);
}

TEST_F(PlayerRowsTest, PlayersGoInNameOrderAndTheCountersFollow) {
  const ImportPlan plan = Plan(U"last name,first name\nzola,b\nadam,z\nadam,a\nmartin,c\n");
  ASSERT_TRUE(plan.problems.empty());
  ASSERT_TRUE(AddPlayers(c, plan.players));
  std::vector<std::string> names;
  for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next)
    names.push_back(std::string(p->lastName.view()) + " " + std::string(p->firstName.view()));
  // Rows are ordered by last name, then first name, so adam,a passes adam,z though it comes later
  // in the file, and DUPONT keeps his place between the new players. Both counters go from 1 to 1
  // + 4.
  EXPECT_EQ(names, (std::vector<std::string>{"ADAM A", "ADAM Z", "DUPONT Jean", "MARTIN C", "ZOLA B"}));
  EXPECT_EQ(c.registeredCount, 5);
  EXPECT_EQ(c.inRunningCount, 5);
}

TEST(ColumnKey, CaseAccentsAndSpacingDoNotMatter) {
  for (std::u32string h : {U"Prénom", U"PRENOM", U" prénom ", U"PRÉNOM"}) EXPECT_EQ(ColumnKey(h), "prenom");
  // Spaces and underscores inside a heading are dropped too, not just those at its ends.
  for (std::u32string h : {U"First Name", U"first_name", U"FIRSTNAME"}) EXPECT_EQ(ColumnKey(h), "firstname");
  EXPECT_EQ(ColumnKey(U"Âge"), "age");
  EXPECT_EQ(ColumnKey(U"CATÉGORIE"), "categorie");
}

}  // namespace
}  // namespace zav::import
