// Every dialog fed its whole input in one burst, as a fast typist, a
// scanner or a script sends it: each field gets exactly what was typed for
// it, however far ahead the keys were.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "matches/matches_fixture.h"
#include "matches/result_dialog.h"
#include "options/options_dialog.h"
#include "players/player_dialog.h"
#include "players/pool_count_dialog.h"
#include "players/pool_number_dialog.h"
#include "settings/settings.h"
#include "shell/category_dialog.h"

namespace zav::shell::testing {
namespace {

using platform::KeyWord;
namespace key = tui::scan;

// A burst written as text: "|" is Enter, "\t" Tab, "^" PgDn, "~" Up.
std::vector<KeyWord> Keys(std::string_view text) {
  // Plain characters get scan code 0, so a field must go by the character alone. PgDn and Up are
  // the reverse: character 0, known only by their scan code.
  std::vector<KeyWord> keys;
  for (char c : text) {
    switch (c) {
      case '|': keys.push_back({13, 0x1C}); break;
      case '\t': keys.push_back({9, 0x0F}); break;
      case '^': keys.push_back({0, key::kPgDn}); break;
      case '~': keys.push_back({0, key::kUp}); break;
      default: keys.push_back({static_cast<std::uint8_t>(c), 0}); break;
    }
  }
  return keys;
}

// The members are made public because the cases' lambdas call them through a TypeAheadTest
// reference, and C++ refuses protected access from the derived test class through a reference to
// its base.
class TypeAheadTest : public matches::testing::MatchScreenTest {
 public:
  using MatchScreenTest::AddPlayer;
  using MatchScreenTest::Match;
  using MatchScreenTest::UseCategory;
};

TEST_F(TypeAheadTest, EachDialogStoresABurstExactly) {
  struct Case {
    const char* dialog;
    const char* burst;
    std::string (*run)(TypeAheadTest&);  // opens the dialog, returns what it stored
    const char* stored;
  };
  // In "2|~3^|" Enter takes the 2 and moves on to Voir, Up goes back to the field, and the 3 must
  // replace the 2 rather than follow it. PgDn comes right after the digit, so leaving the field
  // that way must store it too; the last Enter closes the dialog.
  const Case cases[] = {
      {"result, five sets", "21|16|23|25|19|21|21|9|21|18||",
       [](TypeAheadTest& t) {
         core::CategoryRecord& c = t.UseCategory(3, "CADETS", core::kPools);
         c.poolCount = 1;
         core::MatchRecord* m = t.Match(c, t.AddPlayer(c, "DUPONT", "Jean"), t.AddPlayer(c, "MARTIN", ""), {}, 1);
         const bool stored = matches::ResultDialog(3, *m);
         // The leading 1 is the true result of ResultDialog. Ten numbers make five sets, each
         // printed with a space after it, hence the one at the end of the expected text. Of the
         // two last Enters, the first ends the field with 18 and the second closes the dialog.
         return std::to_string(stored) + " " + Scores(*m);
       },
       "1 21-16 23-25 19-21 21-9 21-18 "},
      {"player, four fields", "martin|luc|30|ttc ciney||",
       [](TypeAheadTest& t) {
         core::PlayerRecord r;
         const int result = players::PlayerDialog(r);
         (void)t;
         // The burst is typed in small letters: the last name is stored in capitals, while the
         // first name and the club get only a capital first letter. The 2 is what PlayerDialog
         // returned.
         return std::to_string(result) + " " + std::string(r.lastName.view()) + "/" + std::string(r.firstName.view()) +
                "/" + std::string(r.age.view()) + "/" + std::string(r.club.view());
       },
       "2 MARTIN/Luc/30/Ttc ciney"},
      {"category, round the ring back to the name", "juniors|\t\t\tminimes|^|",
       [](TypeAheadTest& t) {
         (void)t;
         core::Category(8).situation = core::kPools;  // a category whose slot keeps its situation
         const int result = CategoryDialog(0, 8);
         return std::to_string(result) + " " + std::string(core::Category(8).name.view());
       },
       "1 MINIMES"},
      {"pool count, round the ring back to the field", "6|\t\t8^|",
       [](TypeAheadTest& t) {
         core::CategoryRecord& c = t.UseCategory(3, "JUNIORS", core::kPools);
         t.AddPlayer(c, "A", "B");
         return std::to_string(players::PoolCountDialog(3));
       },
       "8"},
      {"pool number, back from Voir to the field", "2|~3^|",
       [](TypeAheadTest& t) {
         core::CategoryRecord& c = t.UseCategory(3, "JUNIORS", core::kPools);
         c.poolCount = 3;
         core::PlayerRecord* p = t.AddPlayer(c, "A", "B");
         return std::to_string(players::PoolNumberDialog(*p, 3));
       },
       "3"},
      {"options, two quick Tabs and both delays", "\t\t5|\t7|^|",
       [](TypeAheadTest& t) {
         (void)t;
         options::OptionsDialog();
         return std::to_string(settings::Settings.autosaveDelay) + " " +
                std::to_string(settings::Settings.screenSaverDelay);
       },
       "5 7"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dialog);
    UseScheme(true);
    // The settings are global, so they are reset for each case. The whole burst is queued before
    // the dialog opens; a key left over afterwards means that it closed too early.
    settings::ResetSettings();
    script().Burst(Keys(k.burst));
    EXPECT_EQ(k.run(*this), k.stored);
    EXPECT_TRUE(script().ScriptEmpty());
  }
}

}  // namespace
}  // namespace zav::shell::testing
