/*
 * Exports a small tournament from its save files and history files, then reads the pages and CSV
 * files back and looks for exact fragments. The fixture plays and saves the tournament first,
 * because the export works from the files on disk and not from the table in memory. Later tests
 * damage those files, interrupt a save or slip a new save into the reading, and check both the
 * outcome and what is left in the folders. The last test needs no files: it feeds rounds straight
 * to the bracket code.
 */
#include "publish/export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "publish/bracket.h"
#include "publish/csv.h"
#include "publish/html.h"
#include "storage/system_calls.h"
#include "publish_fixture.h"

namespace zav::publish::testing {
namespace {

namespace fs = std::filesystem;
using zav::testing::ReadBytes;
using zav::testing::WriteBytes;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The search resumes one character after each hit, so overlapping hits count as well: "aa" is
// found twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A CSV field is quoted when it holds a semicolon, a comma, a quote or a leading blank, and quotes
// inside it are doubled. An empty field stays empty, without quotes.
TEST(PublishTextTest, EscapingAndQuoting) {
  EXPECT_EQ(EscapeHtml("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&#39;");
  EXPECT_EQ(CsvField("DUPONT"), "DUPONT");
  EXPECT_EQ(CsvField("TT \"Nord\"; Liège"), "\"TT \"\"Nord\"\"; Liège\"");
  EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvField(" x"), "\" x\"");
  EXPECT_EQ(CsvField(""), "");
}

class ExportTest : public PublishTest {};

TEST_F(ExportTest, ATournamentIsPublishedWhole) {
  PlayTournament();
  const ExportResult result = ExportOnce("out");
  ASSERT_EQ(result.outcome, ExportOutcome::kDone) << result.message;
  for (const char* name : {"index.html", "categorie-01.html", "categorie-02.html", "hall.html", "players.csv",
                           "matches.csv", "standings.csv"})
    EXPECT_TRUE(fs::exists(fs::path("out") / name)) << name;
  // Temporary files of the export are recognised by a leading dot; after a complete export none
  // may remain beside the published ones.
  for (const auto& entry : fs::directory_iterator("out"))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file is left: " << entry.path();

  const std::string index = ReadBytes("out/index.html");
  EXPECT_TRUE(Has(index, "<!DOCTYPE html>\n<html lang=\"fr\">"));
  EXPECT_TRUE(Has(index, "JUNIORS &lt;A&amp;B&gt;"));
  EXPECT_FALSE(Has(index, "JUNIORS <A"));
  EXPECT_TRUE(Has(index, "<td>FINIE</td>"));
  EXPECT_TRUE(Has(index, "<td>B&quot;Q&quot; Zoé</td>"));  // the winner
  // No refresh delay was passed to this export, so the page must not reload itself.
  EXPECT_FALSE(Has(index, "http-equiv=\"refresh\""));
  EXPECT_TRUE(Has(index, "@media print"));

  const std::string page = ReadBytes("out/categorie-01.html");
  EXPECT_TRUE(Has(page, "Poule n° 1"));
  EXPECT_TRUE(Has(page, "<td class=\"player\">AÉ Zoé</td>"));
  EXPECT_TRUE(Has(page, "C&lt;D&gt; Zoé"));
  EXPECT_TRUE(Has(page, "D&amp;E Zoé"));
  EXPECT_TRUE(Has(page, "H&#39;I Zoé"));
  EXPECT_TRUE(Has(page, "TT &quot;Nord&quot;, Liège"));
  // The bracket: both semi finals, the final joined to them, the winner.
  EXPECT_TRUE(Has(page, ">1/2 FINALE</div>"));
  EXPECT_TRUE(Has(page, ">FINALE</div>"));
  EXPECT_TRUE(Has(page, ">Vainqueur</div>"));
  // The semi finals are A - F and E - B and the final is B - A. Each finalist comes out of a
  // different semi final, so the final is the one slot with a join; the semi finals follow the
  // pools and have none.
  EXPECT_EQ(Occurrences(page, "class=\"slot joined\""), 1u);
  EXPECT_EQ(Occurrences(page, "class=\"slot winner final\""), 1u);
  EXPECT_TRUE(Has(page, "21-19 17-21 21-18"));

  const std::string hall = ReadBytes("out/hall.html");
  EXPECT_TRUE(Has(hall, "<body class=\"hall\">"));
  EXPECT_TRUE(Has(hall, "Vainqueur : B&quot;Q&quot; Zoé"));
  // Y and Z is the one match added without sets, so it shows up here as still to be played.
  EXPECT_TRUE(Has(hall, "<td>Y</td><td>Z</td></tr>"));  // still to play
  EXPECT_TRUE(Has(hall, "11-0"));

  const std::string players = ReadBytes("out/players.csv");
  EXPECT_EQ(players.substr(0, 3), "\xEF\xBB\xBF");
  // The literal is split after the byte order mark because the "c" that follows is a hexadecimal
  // digit and would otherwise be read as part of the last escape.
  EXPECT_TRUE(Has(players, "\xEF\xBB\xBF" "catégorie;nom;prénom;âge;club\r\n"));
  EXPECT_TRUE(Has(players, "JUNIORS <A&B>;\"B\"\"Q\"\"\";Zoé;12;\"TT \"\"Nord\"\", Liège\"\r\n"));
  EXPECT_TRUE(Has(players, "JUNIORS <A&B>;\"F;G\";Zoé;12;\r\n"));
  EXPECT_TRUE(Has(players, "DAMES;X;;;\r\n"));
  const std::string matches = ReadBytes("out/matches.csv");
  // Five columns are kept for sets whatever was played: three are filled here, two stay empty,
  // then comes the winner.
  EXPECT_TRUE(Has(matches, "JUNIORS <A&B>;FINALE;;\"B\"\"Q\"\" Zoé\";AÉ Zoé;21-19;17-21;21-18;;;\"B\"\"Q\"\" Zoé\"\r\n"));
  // An unplayed match keeps the same number of columns: five empty sets and an empty winner.
  EXPECT_TRUE(Has(matches, "DAMES;ELIMINATOIRES;;Y;Z;;;;;;\r\n"));
  // One heading, 12 pool matches (two pools of four players, six matches each), two semi finals,
  // the final, and the three matches of the second category.
  EXPECT_EQ(Occurrences(matches, "\r\n"), 1u + 12 + 2 + 1 + 3);
  const std::string standings = ReadBytes("out/standings.csv");
  // E is named first in its three pool matches and wins each by two sets to one, hence 3 and 3,
  // first of pool 2.
  EXPECT_TRUE(Has(standings, "JUNIORS <A&B>;ELIMINATOIRES;2;1;\"E,F Zoé\";3;3;"));
  // The heading and the eight players of the first category's pools. The second category has not
  // closed its pool stage and adds no row.
  EXPECT_EQ(Occurrences(standings, "\r\n"), 1u + 8);
}

TEST_F(ExportTest, AnExportReplacesTheOneBeforeAndWatchPagesRefresh) {
  PlayTournament();
  ASSERT_EQ(ExportOnce("out").outcome, ExportOutcome::kDone);
  // Clearing the table is not enough, as the export reads the files; the save that follows is what
  // removes the category for it.
  core::ClearCategory(core::Category(2));
  ASSERT_TRUE(storage::SaveFiles(storage::NeverAgain));
  ASSERT_EQ(ExportOnce("out", 30).outcome, ExportOutcome::kDone);
  // The page of a category that is gone must be deleted, not just left out of the index, or an old
  // link would still show it.
  EXPECT_FALSE(fs::exists("out/categorie-02.html"));
  EXPECT_FALSE(Has(ReadBytes("out/index.html"), "DAMES"));
  EXPECT_TRUE(Has(ReadBytes("out/hall.html"), "<meta http-equiv=\"refresh\" content=\"30\">"));
}

TEST_F(ExportTest, BadInputIsRefusedAndLeavesTheFolderAlone) {
  PlayTournament();
  ASSERT_EQ(ExportOnce("out").outcome, ExportOutcome::kDone);
  const std::string before = ReadBytes("out/index.html");
  const std::string history = ReadBytes("CAT01.JSONL");
  const std::string firstLine = history.substr(0, history.find('\n') + 1);
  struct Case {
    const char* what;
    std::string file, bytes, message;
  } cases[] = {
      {"not JSON", "CAT01.JSONL", firstLine + "{oops\n", "CAT01.JSONL, ligne 2 : ce n'est pas du JSON"},
      {"not a history line", "CAT01.JSONL", "{\"a\":1}\n", "CAT01.JSONL, ligne 1 :"},
      {"another category's", "CAT02.JSONL", firstLine, "CAT02.JSONL, ligne 1 : la ligne est celle d'une autre catégorie"},
  };
  for (const Case& c : cases) {
    // The file is put back at the end of the round, so each case has a single spoiled file.
    const std::string kept = ReadBytes(c.file);
    WriteBytes(c.file, c.bytes);
    const ExportResult r = ExportOnce("out");
    EXPECT_EQ(r.outcome, ExportOutcome::kBadInput) << c.what;
    EXPECT_TRUE(Has(r.message, c.message)) << r.message;
    // The index is the one from the good export, byte for byte: input is refused before the folder
    // is touched.
    EXPECT_EQ(ReadBytes("out/index.html"), before) << c.what;
    WriteBytes(c.file, kept);
  }
  // A torn last line is no error.
  WriteBytes("CAT01.JSONL", history + "{\"category\":1,\"na");
  // The difference from the "{oops" case is the line feed. A bad line that is complete is an
  // error, while an unfinished one at the end is what an interrupted append leaves.
  EXPECT_EQ(ExportOnce("out").outcome, ExportOutcome::kDone);
  WriteBytes("CAT01.JSONL", history);

  // A folder that cannot be written: nothing is left there.
  WriteBytes("file", "x");
  // "file" is a regular file, so no folder can be created below it.
  const ExportResult r = ExportOnce("file/out");
  EXPECT_EQ(r.outcome, ExportOutcome::kCannotWrite);
  EXPECT_TRUE(Has(r.message, "file/out")) << r.message;
  fs::create_directory("locked");
  fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
  if (::access("locked", W_OK) != 0) {  // root writes anyway
    EXPECT_EQ(ExportOnce("locked").outcome, ExportOutcome::kCannotWrite);
    EXPECT_TRUE(fs::is_empty("locked"));
  }

  // No save set at all.
  for (const char* name : {"CATEGORI.ZAV", "JOUEURS.ZAV", "MATCHES.ZAV"}) fs::remove(name);
  const ExportResult none = ExportOnce("out");
  EXPECT_EQ(none.outcome, ExportOutcome::kBadInput);
  EXPECT_TRUE(Has(none.message, "CATEGORI.ZAV")) << none.message;
  EXPECT_EQ(ReadBytes("out/index.html"), before);
}

// The names in the folder, with their sizes.
std::string Listing() {
  std::string listing;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
  // A directory is iterated in no particular order, so two listings can be compared only once
  // sorted.
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) listing += n + (fs::is_regular_file(n) ? ":" + std::to_string(fs::file_size(n)) : "") + " ";
  return listing;
}

TEST_F(ExportTest, ASaveCutShortIsReadAsItsRecoveryWouldLeaveItWithoutWriting) {
  PlayTournament();
  ASSERT_EQ(ExportOnce("good").outcome, ExportOutcome::kDone);
  const std::string good = ReadBytes("good/categorie-01.html");
  const std::string players = ReadBytes("JOUEURS.ZAV");
  struct Case {
    const char* what;
    std::function<void()> cut;
  } cases[] = {
      {"renames begun: the new players file still to be renamed",
       [&] {
         // With no temporary categories file left, a temporary players file means that the renames
         // had started, so it belongs to the new set and replaces the wrong JOUEURS.ZAV.
         fs::rename("JOUEURS.ZAV", "JOUEURS.ZA$");
         WriteBytes("JOUEURS.ZAV", "an older set");
       }},
      {"renames not begun: the temporary files are dropped",
       [&] {
         // Here the temporary categories file is still present: no rename had started, and the
         // complete old set counts.
         WriteBytes("CATEGORI.ZA$", "half");
         WriteBytes("JOUEURS.ZA$", "a new set");
       }},
      {"a failed rename being undone: the backups",
       [&] {
         // The backups are copied while the files are still good. The undo marker then makes the
         // backups count, so the spoiled players file must not be read.
         for (int i = 0; i < 3; ++i) fs::copy_file(storage::kSaveFileNames[i], storage::kSaveBackupNames[i]);
         WriteBytes("JOUEURS.ZAV", "a set half renamed");
         WriteBytes(storage::kSaveUndoName, "");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.cut();
    // The folder is removed before both listings, or its own name would make them differ. That
    // also deletes the pages, which is why the export runs a second time before the comparison.
    fs::remove_all("out");
    const std::string before = Listing();
    const ExportResult r = ExportOnce("out");
    ASSERT_EQ(r.outcome, ExportOutcome::kDone) << r.message;
    fs::remove_all("out");
    EXPECT_EQ(Listing(), before);  // nothing recovered, nothing written
    ASSERT_EQ(ExportOnce("out").outcome, ExportOutcome::kDone);
    EXPECT_EQ(ReadBytes("out/categorie-01.html"), good);
    // Clears whatever any of the cases may have left; removing a name that does not exist is no
    // error.
    for (const char* name : {"CATEGORI.ZA$", "JOUEURS.ZA$", "MATCHES.ZA$", "CATEGORI.ZA~", "JOUEURS.ZA~",
                             "MATCHES.ZA~", "RETOUR.ZA$"})
      fs::remove(name);
    WriteBytes("JOUEURS.ZAV", players);
  }
  // Undoing a first save, which had no backup: there is no set.
  WriteBytes(storage::kSaveUndoName, "");
  // The loop has removed the backups, so the marker alone has nothing to go back to.
  EXPECT_EQ(ExportOnce("out").outcome, ExportOutcome::kBadInput);
}

TEST_F(ExportTest, ASaveDuringTheReadingIsReadAgain) {
  PlayTournament();
  // While the players file is read, the program saves a third category.
  bool saved = false;
  storage::FaultPlan plan;
  plan.observe = [&](long n) {
    // The flag is set before the save because the save's own file operations go through the same
    // hook and must not start another one.
    if (n != 4 || saved) return;  // categories open, read, close; players open
    saved = true;
    AddCategory(3, "VETERANS", core::kPools);
    ASSERT_TRUE(storage::SaveFiles(storage::NeverAgain));
  };
  storage::SetFaultPlan(plan);
  const ExportResult r = ExportOnce("out");
  storage::ResetFaults();
  ASSERT_TRUE(saved);
  ASSERT_EQ(r.outcome, ExportOutcome::kDone) << r.message;
  // The categories file had already been read when the third category was saved, so its name can
  // be here only if the reading started again from the beginning.
  EXPECT_TRUE(Has(ReadBytes("out/index.html"), "VETERANS"));
  EXPECT_TRUE(fs::exists("out/categorie-03.html"));
}

TEST_F(ExportTest, TheBracketJoinsOnlyPairsWhosePlayersComeFromThem) {
  using storage::HistoryRound;
  // Builds a round from names alone. A match refers to its players by index, so each pair is
  // appended first and then found at size - 2 and size - 1.
  auto round = [](int closed, std::vector<std::pair<std::string, std::string>> pairs) {
    HistoryRound r;
    r.closed = closed;
    for (const auto& [a, b] : pairs) {
      r.players.push_back({a, "", "", "", 0, 0, 0, 0, 0, false});
      r.players.push_back({b, "", "", "", 0, 0, 0, 0, 0, false});
      r.matches.push_back({0, r.players.size() - 2, r.players.size() - 1, {}});
    }
    return r;
  };
  const HistoryRound quarters = round(4, {{"A", "B"}, {"C", "D"}, {"E", "F"}, {"G", "H"}});
  // Winners of 3 and 1, then 2 and 4 (drawn in another order).
  const HistoryRound semis = round(2, {{"E", "B"}, {"C", "H"}});
  // For each pair of the later round, the indexes of the two earlier pairs its players come from,
  // smaller first. E comes from pair 2 and B from pair 0, giving {0, 2}; C and H give {1, 3}.
  EXPECT_EQ(Feeders(quarters, semis), (std::vector<std::pair<int, int>>{{0, 2}, {1, 3}}));
  // Two players of one pair, or a player who did not play before: no line.
  const HistoryRound odd = round(2, {{"A", "B"}, {"C", "X"}});
  // A and B both come from pair 0, and X played in no quarter final. Either way the pair gets -1
  // twice, even though C alone could be traced.
  EXPECT_EQ(Feeders(quarters, odd), (std::vector<std::pair<int, int>>{{-1, -1}, {-1, -1}}));

  Html tree, columns;
  WriteBracket(tree, {&quarters, &semis}, "");
  WriteBracket(columns, {&quarters, &odd}, "");
  // Rounds that join share one segment, with a joined slot for each semi final. In the other
  // drawing nothing joins, so each round stands in a segment of its own.
  EXPECT_EQ(Occurrences(tree.str(), "class=\"segment\""), 1u);
  EXPECT_EQ(Occurrences(tree.str(), "slot joined"), 2u);
  // The quarters drawn in the order the semis need them: 1, 3, 2, 4.
  const std::string& t = tree.str();
  EXPECT_LT(t.find("<span>A</span>"), t.find("<span>E</span>"));
  EXPECT_LT(t.find("<span>E</span>"), t.find("<span>C</span>"));
  EXPECT_EQ(Occurrences(columns.str(), "class=\"segment\""), 2u);
  EXPECT_EQ(Occurrences(columns.str(), "slot joined"), 0u);
}

}  // namespace
}  // namespace zav::publish::testing
