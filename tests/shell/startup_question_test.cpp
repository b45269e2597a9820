/*
 * Checks how a saved tournament is found at start and offered again. One test lays out save,
 * temporary and backup files and asks SavedTournamentMoment for the date of the set they make. The
 * others pass OfferLastSave to RunMainMenu and answer by script, with checks that run while a box
 * or the menu waits. They work on real files in the current directory and on the global category
 * table, so each round has to set up both first.
 */
#include "shell/startup_question.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "platform/clock.h"
#include "shell/main_menu.h"
#include "storage/save_set.h"
#include "support/scratch_directory.h"

namespace zav::shell {
namespace {

using namespace menutest;

std::set<std::string> Folder() {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(".")) names.insert(e.path().filename().string());
  return names;
}

// 14 March 2026 at 09:05 local time, as the file's stamp.
platform::FileTime Stamp() {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 14;
  local.tm_hour = 9;
  local.tm_min = 5;
  // Leaves it to mktime to decide whether summer time applies, so the stamp reads 09:05 in
  // whatever zone the test runs.
  local.tm_isdst = -1;
  return {static_cast<std::int64_t>(std::mktime(&local)), 0};
}

class StartupQuestionTest : public MenuTest {};

// Which files make a whole set, a save cut short judged as its recovery
// would leave it; the moment is that of the file that becomes
// CATEGORI.ZAV. Nothing is written or removed.
TEST_F(StartupQuestionTest, AWholeSetAsARestoreWouldFindIt) {
  struct Case {
    const char* what;
    std::vector<const char*> files;
    const char* dated;  // the file the moment is read from; nullptr: no set
  };
  // While CATEGORI.ZA$ is still there, the temporary files count for nothing and only a full .ZAV
  // set will do. With it gone and CATEGORI.ZAV in place, JOUEURS.ZA$ and MATCHES.ZA$ complete the
  // set. RETOUR.ZA$ makes the .ZA~ backups the set: without JOUEURS.ZA~ there is none, even though
  // CATEGORI.ZAV exists.
  const Case cases[] = {
      {"no file", {}, nullptr},
      {"the three files", {"CATEGORI.ZAV", "JOUEURS.ZAV", "MATCHES.ZAV"}, "CATEGORI.ZAV"},
      {"one missing", {"CATEGORI.ZAV", "MATCHES.ZAV"}, nullptr},
      {"a save whose renames had not begun: the set as it was",
       {"CATEGORI.ZAV", "JOUEURS.ZAV", "MATCHES.ZAV", "CATEGORI.ZA$", "JOUEURS.ZA$"}, "CATEGORI.ZAV"},
      {"the first save cut short before its renames: no set", {"CATEGORI.ZA$", "JOUEURS.ZA$", "MATCHES.ZA$"}, nullptr},
      {"renames begun: the temporary files go in", {"CATEGORI.ZAV", "JOUEURS.ZA$", "MATCHES.ZA$"}, "CATEGORI.ZAV"},
      {"the old set being put back from the backups",
       {"RETOUR.ZA$", "CATEGORI.ZA~", "JOUEURS.ZA~", "MATCHES.ZA~", "JOUEURS.ZAV"}, "CATEGORI.ZA~"},
      {"put back, a backup missing", {"RETOUR.ZA$", "CATEGORI.ZA~", "MATCHES.ZA~", "CATEGORI.ZAV"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& name : Folder()) std::filesystem::remove(name);
    for (const char* name : c.files) {
      zav::testing::WriteBytes(name, "x");
      // Every file a day older but the one that is dated.
      platform::FileTime t = Stamp();
      // A day less gives 13 March, so a moment read from the wrong file fails the day check below.
      if (c.dated == nullptr || std::string(name) != c.dated) t.seconds -= 86400;
      platform::SetFileTime(name, t);
    }
    const std::set<std::string> before = Folder();
    const std::optional<tui::MessageMoment> m = SavedTournamentMoment();
    EXPECT_EQ(m.has_value(), c.dated != nullptr);
    if (m && c.dated != nullptr) {
      EXPECT_EQ(m->day, 14);
      EXPECT_EQ(m->month, 3);
      EXPECT_EQ(m->year, 2026);
      EXPECT_EQ(m->hour, 9);
      EXPECT_EQ(m->minute, 5);
    }
    EXPECT_EQ(Folder(), before);
    for (const char* name : c.files) EXPECT_EQ(zav::testing::ReadBytes(name), "x") << name;
  }
}

// A saved tournament, the table emptied as at start-up.
void SaveJuniors() {
  core::Category(2).name.assign("JUNIORS");
  core::Category(2).situation = core::kPools;
  ASSERT_TRUE(storage::WriteSaveSet(core::CategoryTable));
  // The stamp has to follow the write, which would otherwise leave the file with the current time.
  // The table is emptied last, so JUNIORS can come back only through a restore.
  platform::SetFileTime("CATEGORI.ZAV", Stamp());
  core::ResetCategoryTable();
}

TEST_F(StartupQuestionTest, OuiRestoresAtOnceNonStartsEmpty) {
  const std::vector<Input> leave = {Key('q', 0x10), kNo, kYes};
  for (bool oui : {true, false}) {
    SCOPED_TRACE(oui ? "Oui" : "Non");
    SaveJuniors();
    script().Then([&] {
      const std::string screen = ScreenTextDump();
      EXPECT_NE(screen.find("═ Reprise du tournoi ═"), std::string::npos);
      EXPECT_EQ(Text(30, 9, 20), " Reprise du tournoi ");
      EXPECT_EQ(Text(16, 10, 44), "  Le tournoi sauvé le 14/03/2026 à 09:05 est");
      EXPECT_EQ(Text(16, 11, 44), "   sur le disque. Voulez-vous le reprendre ?");
      EXPECT_EQ(screen.find("Confirmez-vous cette commande ?"), std::string::npos);
    });
    Script(std::vector<Input>{oui ? kYes : kNo});
    // Oui brings one more box, closed by Enter. After Non the menu comes at once, and an extra
    // Enter would reach it ahead of the keys that quit.
    if (oui) {
      // The restore's own box, then the list shows the tournament.
      script().Then([&] {
        EXPECT_NE(ScreenTextDump().find("Récupération des matches dans le fichier MATCHES.ZAV"), std::string::npos);
      });
      Script(std::vector<Input>{kEnter});
    }
    script().Then([&] {
      EXPECT_EQ(ScreenTextDump().find("Reprise du tournoi"), std::string::npos);
      // The 25 cells hold the name padded to 21 and then "Elim"; an empty slot shows 20 dots and
      // five blanks.
      EXPECT_EQ(Text(51, 4, 25), oui ? "JUNIORS              Elim" : "....................     ");
    });
    Script(leave);
    RunMainMenu(OfferLastSave);
    EXPECT_TRUE(script().ScriptEmpty());
    EXPECT_EQ(std::string(core::Category(2).name.view()), oui ? "JUNIORS" : "");
  }
}

TEST_F(StartupQuestionTest, NoSaveSetNoQuestion) {
  // The first wait must already be the menu's. No answer is queued for a question, so one that
  // appeared would take the q and upset the rest of the script.
  script().Then([&] { EXPECT_EQ(ScreenTextDump().find("Reprise du tournoi"), std::string::npos); });
  Script(std::vector<Input>{Key('q', 0x10), kNo, kYes});
  RunMainMenu(OfferLastSave);
  EXPECT_TRUE(script().ScriptEmpty());
}

}  // namespace
}  // namespace zav::shell
