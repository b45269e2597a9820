/*
 * Checks that a tournament held in core::CategoryTable survives a save to three files and a
 * restore, byte for byte, and that a failed or killed save does not mix two sets. The builders
 * fill the table, SaveFiles writes it, and after a reset or another tournament RestoreFiles must
 * give it back; Table() turns the live records into bytes for the comparison. Expected files are
 * laid out by hand, so a writer and a reader that share a mistake do not hide it. The crash tests
 * first count the operations of one save, then fail or kill a save at each number in turn.
 */
#include "storage/save_files.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "platform/text.h"
#include "storage/directory.h"
#include "storage/file_errors.h"
#include "storage/file_slots.h"
#include "storage/save_records.h"
#include "storage/save_set.h"
#include "storage_fixture.h"
#include "tournament_builder.h"

namespace zav::storage {
namespace {

using namespace zav::platform::literals;
using testing::AddCategory;
using testing::AddMatch;
using testing::AddPlayer;
using testing::kGiveUp;
using testing::kAsk;
using testing::kRetry;
using testing::StorageTest;
using zav::testing::kEnter;

// A record written by hand, field by field at its offset.
struct Record {
  // Bytes that no field sets stay zero, as the tail after a short text must be.
  explicit Record(std::size_t size) : bytes(size, '\0') {}
  Record& Byte(std::size_t at, int v) {
    bytes[at] = static_cast<char>(v);
    return *this;
  }
  // Low byte first, and negative values as two's complement: -9 is stored as F7 FF.
  Record& Word(std::size_t at, int v) {
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    return *this;
  }
  // A length byte, then the characters: "Cadets" at 0 puts 6 at offset 0 and the letters at 1 to
  // 6. Nothing checks the field's width, so the text must fit before the next field.
  Record& Text(std::size_t at, std::string_view t) {
    bytes[at] = static_cast<char>(t.size());
    bytes.replace(at + 1, t.size(), t);
    return *this;
  }
  std::string bytes;
};

// The name takes 21 bytes, its length and up to 20 characters, so the situation stands at 21 and
// five words fill the record up to 32.
std::string Category(std::string_view name, int situation, int pools, int registered, int running, int matches,
                     int unplayed) {
  return Record(32).Text(0, name).Byte(21, situation).Word(22, pools).Word(24, registered).Word(26, running)
      .Word(28, matches).Word(30, unplayed).bytes;
}
// Each text field is one byte wider than its longest text: 15 characters for the names, 2 for the
// age, 20 for the club. That puts the fields at 3, 19, 35 and 38, and the next one at 59.
std::string Player(int category, int number, std::string_view last, std::string_view first, std::string_view age,
                   std::string_view club, int running, int pool, int played, int points, int sets, int score) {
  return Record(70).Byte(0, category).Word(1, number).Text(3, last).Text(19, first).Text(35, age).Text(38, club)
      .Byte(59, running).Word(60, pool).Word(62, played).Word(64, points).Word(66, sets).Word(68, score).bytes;
}
std::string Match(int category, int pool, int one, int two, std::vector<std::pair<int, int>> sets) {
  Record r(27);
  r.Byte(0, category).Word(1, pool).Word(3, one).Word(5, two);
  // Each set takes two words, so the third (k = 2) has its scores at 15 and 17. A 27-byte record
  // has room for five sets; those not played stay zero.
  for (std::size_t k = 0; k < sets.size(); ++k) r.Word(7 + 4 * k, sets[k].first).Word(9 + 4 * k, sets[k].second);
  return r.bytes;
}

// The bytes of the three files together, compared as one value, so that a single file from another
// save makes the sets differ.
struct SaveSet {
  std::string categories, players, matches;
  bool operator==(const SaveSet&) const = default;
};

// The small tournament and its files as the record tables lay them out.
SaveSet GoldenFiles() {
  SaveSet s;
  // All twenty slots are written, used or not, because a category record holds no number: its
  // place gives it. Category 3 starts at byte 64.
  for (int n = 1; n <= 20; ++n) {
    if (n == 1)
      s.categories += Category("Cadets", 255, 2, 3, 3, 2, 1);
    else if (n == 3)
      s.categories += Category("Vétérans"_cp, 1, 0, 2, 2, 1, 1);
    else
      s.categories += Category("", 0, 0, 0, 0, 0, 0);
  }
  s.players = Player(1, 1, "DUPONT", "Jean", "15", "TT Liège"_cp, 1, 1, 1, 1, 1, 9) +
              Player(1, 2, "MÜLLER"_cp, "Zoé"_cp, "14", "", 1, 1, 1, 0, -1, -9) +
              Player(1, 3, "GRÉGOIRE"_cp, "Amélie"_cp, "", "Ça Bouge"_cp, 1, 2, 0, 0, 0, 0) +
              Player(3, 1, "LEFEBVRE"_cp, "Noël"_cp, "61", "", 1, 0, 0, 0, 0, 0) +
              Player(3, 2, "ÅSTRÖM"_cp, "Björn"_cp, "58", "Mons", 1, 0, 0, 0, 0, 0);
  // Matches name their players by number within the category: 2 and 1 in category 1 are MÜLLER and
  // DUPONT. The second and third records have no score, which makes them the unplayed ones.
  s.matches = Match(1, 1, 2, 1, {{15, 21}, {21, 18}, {10, 21}}) + Match(1, 1, 1, 2, {}) + Match(3, 0, 2, 1, {});
  return s;
}

void BuildGoldenTournament() {
  AddCategory(1, "Cadets", 255, 2);
  auto* dupont = AddPlayer(1, {"DUPONT", "Jean", "15", "TT Liège"_cp, 1, 1, 1, 1, 1, 9});
  auto* gone = AddPlayer(1, {"DURAND", "Paul", "16", "", 1, 1});
  auto* muller = AddPlayer(1, {"MÜLLER"_cp, "Zoé"_cp, "14", "", 1, 1, 1, 0, -1, -9});
  AddPlayer(1, {"GRÉGOIRE"_cp, "Amélie"_cp, "", "Ça Bouge"_cp, 1, 2});
  AddMatch(1, 1, muller, dupont, {{15, 21}, {21, 18}, {10, 21}});
  AddMatch(1, 1, gone, dupont);
  AddMatch(1, 1, dupont, muller);
  // The second player leaves with his match: the others are numbered 1 to 3.
  core::CategoryRecord& c = core::Category(1);
  // The match goes before its player, since it holds a pointer to him. It is the second in the
  // list, between the two that stay.
  core::DeleteMatchRecord(c, c.firstMatch->next);
  core::DeletePlayerRecord(c, gone);
  // The counters are set by hand to what is left: three players, and two matches of which one has
  // no score.
  c.registeredCount = 3;
  c.inRunningCount = 3;
  c.matchCount = 2;
  c.unplayedCount = 1;
  AddCategory(3, "Vétérans"_cp, 1);
  auto* lefevre = AddPlayer(3, {"LEFEBVRE"_cp, "Noël"_cp, "61", ""});
  auto* astrom = AddPlayer(3, {"ÅSTRÖM"_cp, "Björn"_cp, "58", "Mons"});
  // The player added second is named first, so the saved record must read 2 then 1; a writer that
  // sorted the two would show here.
  AddMatch(3, 0, astrom, lefevre);
}

class SaveFilesTest : public StorageTest {
 protected:
  // Takes the array of names by reference, always three in the order categories, players, matches,
  // so it reads the saved files and the backups alike.
  static SaveSet OnDisk(const char* const (&names)[3]) {
    return {ReadBytes(names[0]), ReadBytes(names[1]), ReadBytes(names[2])};
  }
  static void PutOnDisk(const SaveSet& s) {
    WriteBytes(kSaveFileNames[0], s.categories);
    WriteBytes(kSaveFileNames[1], s.players);
    WriteBytes(kSaveFileNames[2], s.matches);
  }
  static std::string Table() { return TournamentBytes(core::CategoryTable); }
  // Cuts the table's bytes where the files would be cut: 20 x 32 = 640 bytes of categories, then
  // 70 for each registered player, then the matches. For the golden tournament the cuts fall at
  // 640 and 990. It trusts registeredCount, so wrong counters move the second cut.
  static SaveSet Split(const std::string& all) {
    const std::size_t c = 20 * kCategoryRecordSize;
    std::size_t players = 0;
    for (const core::CategoryRecord& cat : core::CategoryTable) players += cat.registeredCount;
    return {all.substr(0, c), all.substr(c, players * kPlayerRecordSize), all.substr(c + players * kPlayerRecordSize)};
  }
  // The code each error box shows, answered in turn.
  void Answer(std::vector<zav::testing::Input> answers) {
    for (const auto& a : answers) {
      // Queued ahead of the answer, so the box is still on the screen when its line is read.
      script().Then([this] {
        std::string line = Text(16, 10, 48);
        line.erase(line.find_last_not_of(' ') + 1);
        // Drops the blanks on both sides. The line must not be blank, as substr would then throw.
        shownCodes_.push_back(line.substr(line.find_first_not_of(' ')));
      });
      Script(std::vector{a});
    }
  }
  // One entry for each box answered. Entries pile up over several calls of Answer, so a test that
  // counts them clears the list first.
  std::vector<std::string> shownCodes_;
};

TEST_F(SaveFilesTest, SavedBytesMatchTheRecordLayoutsAndRestoreGivesTheTournamentBack) {
  BuildGoldenTournament();
  ASSERT_TRUE(SaveFiles(kAsk));
  const SaveSet golden = GoldenFiles();
  EXPECT_EQ(OnDisk(kSaveFileNames), golden);
  EXPECT_FALSE(FileExists(kSaveTempNames[0]));

  // With the table emptied, the comparison below can only succeed on what the files give back.
  core::ResetCategoryTable();
  ASSERT_TRUE(RestoreFiles(kAsk));
  EXPECT_EQ(Split(Table()), golden);
  const core::CategoryRecord& cadets = core::Category(1);
  EXPECT_EQ(cadets.name.view(), "Cadets");
  EXPECT_EQ(cadets.lastPlayer->club.view(), "Ça Bouge"_cp);
  // The file holds numbers and the table holds pointers: number 2 must lead to the second record
  // of the player list itself.
  EXPECT_EQ(cadets.firstMatch->player1, cadets.firstPlayer->next);
  EXPECT_EQ(cadets.firstMatch->player2, cadets.firstPlayer);
  EXPECT_EQ(cadets.firstMatch->setScores[2].score2, 21);
  EXPECT_EQ(cadets.firstMatch->next->next, nullptr);
  const core::CategoryRecord& veterans = core::Category(3);
  EXPECT_EQ(veterans.firstMatch->player1, veterans.lastPlayer);
  EXPECT_EQ(veterans.unplayedCount, 1);
}

TEST_F(SaveFilesTest, AnEmptyTournamentIsTwentyUnusedSlotsAndTwoEmptyFiles) {
  ASSERT_TRUE(SaveFiles(kAsk));
  EXPECT_EQ(OnDisk(kSaveFileNames), (SaveSet{std::string(640, '\0'), "", ""}));
  // A full table before the restore shows that restoring an empty set replaces the tournament and
  // does not add to it.
  BuildGoldenTournament();
  ASSERT_TRUE(RestoreFiles(kAsk));
  EXPECT_EQ(Table(), std::string(640, '\0'));
}

TEST_F(SaveFilesTest, EachSaveKeepsThePreviousSetAsBackups) {
  BuildGoldenTournament();
  ASSERT_TRUE(SaveFiles(kAsk));
  const SaveSet first = OnDisk(kSaveFileNames);
  // Makes the second save differ from the first; otherwise equal backups would prove nothing.
  AddCategory(7, "Minimes", 16);
  ASSERT_TRUE(SaveFiles(kAsk));
  EXPECT_EQ(OnDisk(kSaveBackupNames), first);
  EXPECT_NE(OnDisk(kSaveFileNames), first);
}

// Random tournaments: names of any bytes, pools, results, deleted players,
// each category as the screens may leave it (a knockout round holds at
// most its players in the running and its matches, without pools; a pool
// match joins two players of its pool; a finished category has no match).
void BuildRandomTournament(std::mt19937& rng) {
  // Both ends are included, so pick(0, 3) == 0 leaves about one slot in four unused.
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const auto text = [&](int max) {
    std::string t(static_cast<std::size_t>(pick(0, max)), ' ');
    for (char& ch : t) ch = static_cast<char>(pick(1, 255));
    return t;
  };
  const core::Situation situations[] = {255, 254, 64, 32, 16, 8, 4, 2, 1};
  for (int n = 1; n <= 20; ++n) {
    if (pick(0, 3) == 0) continue;
    const int pools = pick(0, 8);
    const core::Situation situation = situations[pick(0, 8)];
    const bool knockout = core::IsKnockout(situation);
    AddCategory(n, text(20).empty() ? "x" : text(20), situation, static_cast<std::uint16_t>(pools));
    std::vector<core::PlayerRecord*> players;
    for (int i = pick(0, 40); i > 0; --i) {
      // A knockout round of 8 matches has at most 16 players in the running; once the count is
      // reached, further players are added as out of it.
      const bool full = knockout && core::Category(n).inRunningCount >= 2 * situation;
      players.push_back(AddPlayer(n, {text(15), text(15), text(2), text(20), static_cast<std::uint8_t>(full ? 0 : pick(0, 1)),
                                      static_cast<std::uint16_t>(pick(0, pools)),
                                      static_cast<std::int16_t>(pick(-30000, 30000)),
                                      static_cast<std::int16_t>(pick(-5, 50)),
                                      static_cast<std::int16_t>(pick(-99, 99)),
                                      static_cast<std::int16_t>(pick(-999, 999))}));
    }
    // A match needs two different players, so such a category stays as it is, without matches and
    // without a deletion.
    if (players.size() < 2) continue;
    const int matches = situation == core::kFinished ? 0 : knockout ? pick(0, situation) : pick(0, 60);
    for (int i = matches; i > 0; --i) {
      const int first = pick(0, static_cast<int>(players.size()) - 1);
      // The step of 1 to size - 1 never comes back to the same player: with 5 players, first 3 and
      // step 4, the other is 7 % 5 = 2.
      const int other = (first + pick(1, static_cast<int>(players.size()) - 1)) % static_cast<int>(players.size());
      auto* one = players[static_cast<std::size_t>(first)];
      auto* two = players[static_cast<std::size_t>(other)];
      // Only two players of the same pool outside a knockout get a pool match; other pairs get
      // pool 0.
      const std::uint16_t pool = !knockout && one->pool == two->pool ? one->pool : 0;
      if (pick(0, 1) == 0)
        AddMatch(n, pool, one, two);
      else
        AddMatch(n, pool, one, two, {{21, static_cast<std::int16_t>(pick(0, 19))}, {11, 0}, {9, 21}});
    }
    // A deleted player takes his matches with him.
    core::CategoryRecord& c = core::Category(n);
    core::PlayerRecord* gone = players[static_cast<std::size_t>(pick(0, static_cast<int>(players.size()) - 1))];
    for (core::MatchRecord* m = c.firstMatch; m != nullptr;) {
      // The next match is taken before the current one may be deleted, as its link cannot be read
      // afterwards.
      core::MatchRecord* next = m->next;
      if (m->player1 == gone || m->player2 == gone) {
        --c.matchCount;
        if (!core::HasResult(*m)) --c.unplayedCount;
        core::DeleteMatchRecord(c, m);
      }
      m = next;
    }
    --c.registeredCount;
    // The flag is read while the record still exists; the deletion on the next line comes last for
    // that reason.
    c.inRunningCount -= gone->inRunning;
    core::DeletePlayerRecord(c, gone);
  }
}

TEST_F(SaveFilesTest, GeneratedTournamentsComeBackIdenticalAndSaveToTheSameBytes) {
  // The fixed seed repeats the same tournaments on every run, so the round number in a failure
  // message is enough to find the case again.
  std::mt19937 rng(20240611);
  for (int round = 0; round < 40; ++round) {
    core::ResetCategoryTable();
    BuildRandomTournament(rng);
    const std::string before = Table();
    std::vector<int> counters;
    for (const core::CategoryRecord& c : core::CategoryTable)
      counters.insert(counters.end(), {c.registeredCount, c.inRunningCount, c.matchCount, c.unplayedCount});
    ASSERT_TRUE(SaveFiles(kAsk)) << round;
    const SaveSet saved = OnDisk(kSaveFileNames);
    core::ResetCategoryTable();
    ASSERT_TRUE(RestoreFiles(kAsk)) << round;
    ASSERT_EQ(Table(), before) << round;
    std::vector<int> restored;
    for (const core::CategoryRecord& c : core::CategoryTable)
      restored.insert(restored.end(), {c.registeredCount, c.inRunningCount, c.matchCount, c.unplayedCount});
    EXPECT_EQ(restored, counters) << round;
    // Saving the restored table must give the same bytes, which also covers player numbers and
    // file order.
    ASSERT_TRUE(SaveFiles(kAsk)) << round;
    ASSERT_EQ(OnDisk(kSaveFileNames), saved) << round;
  }
}

TEST_F(SaveFilesTest, BadFilesFailCleanlyAndLeaveTheTournamentAsItWas) {
  struct Case {
    const char* what;
    // Changes the golden set in memory before it goes to disk, so every case has one defect in
    // otherwise good files.
    std::function<void(SaveSet&)> spoil;
    std::vector<zav::testing::Input> answers;
    std::string shown;  // the first line of the last box
  };
  const std::string badLink = "1002 : Erreur liaison entre joueurs et matches.";
  const std::string incoherent = "1010 : Données sauvegardées incohérentes.";
  const auto setByte = [](std::string& file, std::size_t at, int v) { file[at] = static_cast<char>(v); };
  // Offsets are record size times index plus field. Byte 27 * 2 + 3 is the first player of the
  // third match, and 32 * 2 + 21 the situation of category 3. Setting byte 5 of the matches to 2
  // makes the first match 2 against 2.
  const std::vector<Case> cases = {
      {"a player of category 21", [&](SaveSet& s) { setByte(s.players, 70, 21); }, {kEnter}, incoherent},
      {"a player of category 0", [&](SaveSet& s) { setByte(s.players, 0, 0); }, {kEnter}, incoherent},
      {"a player of an unused slot", [&](SaveSet& s) { setByte(s.players, 0, 2); }, {kEnter}, incoherent},
      {"a byte after the twenty categories", [&](SaveSet& s) { s.categories += '\0'; }, {kEnter}, incoherent},
      {"a player meeting himself", [&](SaveSet& s) { setByte(s.matches, 5, 2); }, {kEnter}, incoherent},
      {"a match of an unused slot", [&](SaveSet& s) { setByte(s.matches, 27, 20); }, {kEnter}, badLink},
      {"a Situation that does not exist", [&](SaveSet& s) { setByte(s.categories, 32 * 2 + 21, 3); }, {kEnter},
       incoherent},
      {"a match naming a missing player", [&](SaveSet& s) { setByte(s.matches, 27 * 2 + 3, 9); }, {kEnter},
       badLink},
      {"a match naming a player of another category", [&](SaveSet& s) { setByte(s.matches, 3, 0); }, {kEnter},
       badLink},
      {"players cut inside a record", [&](SaveSet& s) { s.players.resize(70 * 2 + 33); }, {kRetry, kGiveUp},
       "100 : Erreur de lecture du disque."},
      {"matches cut inside a record", [&](SaveSet& s) { s.matches.pop_back(); }, {kGiveUp},
       "100 : Erreur de lecture du disque."},
      {"nineteen categories", [&](SaveSet& s) { s.categories.resize(19 * 32); }, {kGiveUp},
       "100 : Erreur de lecture du disque."},
  };
  for (const Case& c : cases) {
    SaveSet files = GoldenFiles();
    c.spoil(files);
    PutOnDisk(files);
    core::ResetCategoryTable();
    // Another tournament is in the table during the restore, so a partial replacement shows as a
    // difference in its bytes.
    AddCategory(5, "En cours", 8);
    AddPlayer(5, {"A", "B", "", ""});
    const std::string before = Table();
    shownCodes_.clear();
    Answer(c.answers);
    EXPECT_FALSE(RestoreFiles(kAsk)) << c.what;
    EXPECT_EQ(Table(), before) << c.what;
    // As many boxes as answers: no answer is left over. After a retry the file is still cut short,
    // so the same box comes a second time.
    ASSERT_EQ(shownCodes_.size(), c.answers.size()) << c.what;
    EXPECT_EQ(shownCodes_.back(), c.shown) << c.what;
  }
}

TEST_F(SaveFilesTest, OddFieldsAreMadeSafeAndTheCountersRecounted) {
  SaveSet files = GoldenFiles();
  // Offset 3 is the length byte of the first player's last name. The length is cut to the 15
  // characters the field can hold, so the name is DUPONT and the zero bytes after it.
  files.players[3] = static_cast<char>(255);  // a last name "of 255 characters"
  // Any value other than 0 counts as in the running and is stored as 1.
  files.players[59] = 7;                     // in the running
  // The fourth player record is the first of category 3, which leaves one of its two players in
  // the running.
  files.players[70 * 3 + 59] = 0;            // out of it
  // Bytes 24 to 31 are the four counters of category 1. They must come back as 3, 3, 2 and 1,
  // counted from the restored players and matches.
  files.categories.replace(24, 8, std::string(8, '\x77'));  // counters that disagree with the lists
  // The length byte of category 6, whose situation is 0; the name must come back empty instead of
  // nine characters long.
  files.categories[32 * 5] = 9;  // an unused slot's name is dropped
  PutOnDisk(files);
  ASSERT_TRUE(RestoreFiles(kAsk));
  const core::CategoryRecord& cadets = core::Category(1);
  EXPECT_EQ(cadets.firstPlayer->lastName.length, 15);
  EXPECT_EQ(cadets.firstPlayer->lastName.view(), files.players.substr(4, 15));
  EXPECT_EQ(cadets.firstPlayer->inRunning, 1);
  EXPECT_EQ(cadets.registeredCount, 3);
  EXPECT_EQ(cadets.inRunningCount, 3);
  EXPECT_EQ(cadets.matchCount, 2);
  EXPECT_EQ(cadets.unplayedCount, 1);
  EXPECT_EQ(core::Category(3).inRunningCount, 1);
  EXPECT_TRUE(core::Category(6).name.empty());
}

TEST_F(SaveFilesTest, AMissingFileOrNoMemoryKeepsTheTournamentAsItWas) {
  // Twenty full categories, so every slot is replaced or none.
  const auto fillAll = [] {
    for (int n = 1; n <= 20; ++n) {
      const std::string name = "Cat " + std::to_string(n);
      AddCategory(n, name, 255, 1);
      auto* one = AddPlayer(n, {"UN", name, "", "", 1, 1});
      auto* two = AddPlayer(n, {"DEUX", name, "", "", 1, 1});
      AddMatch(n, 1, one, two, {{21, 3}});
    }
  };
  fillAll();
  ASSERT_TRUE(SaveFiles(kAsk));
  const std::string saved = Table();
  core::ResetCategoryTable();
  AddCategory(2, "Autre", 4);
  const std::string other = Table();

  // Categories and players can still be read. The restore must fail on the last file without
  // having replaced anything in the table.
  RemoveFile(kSaveFileNames[2]);
  Answer({kRetry, kGiveUp});
  EXPECT_FALSE(RestoreFiles(kAsk));
  EXPECT_EQ(shownCodes_.back(), "2 : Fichier introuvable.");
  EXPECT_EQ(Table(), other);
  ASSERT_TRUE(SaveFiles(kAsk));  // Autre alone
  core::ResetCategoryTable();
  fillAll();
  ASSERT_TRUE(SaveFiles(kAsk));
  core::ResetCategoryTable();
  AddCategory(2, "Autre", 4);
  // A full restore needs 60 records: twenty categories with two players and one match each. Every
  // budget from 0 to 59 therefore runs out at a different record, and each time the table must be
  // untouched.
  for (long budget = 0; budget < 60; ++budget) {
    core::SetAllocationBudget(budget);
    shownCodes_.clear();
    Answer({kEnter});
    EXPECT_FALSE(RestoreFiles(kAsk)) << budget;
    EXPECT_EQ(shownCodes_, std::vector<std::string>{"1001 : Place mémoire insuffisante."}) << budget;
    EXPECT_EQ(Table(), other) << budget;
  }
  // Exactly enough, which shows that the failures above came from the budget and not from the
  // files.
  core::SetAllocationBudget(60);
  ASSERT_TRUE(RestoreFiles(kAsk));
  EXPECT_EQ(Table(), saved);
}

TEST_F(SaveFilesTest, ASaveCutShortIsEndedBeforeARestoreAndARestoreWaitsForIt) {
  BuildGoldenTournament();
  ASSERT_TRUE(SaveFiles(kAsk));
  const std::string saved = Table();
  const SaveSet golden = OnDisk(kSaveFileNames);
  // Cut short after its first rename: the players' file is still to go in.
  WriteBytes(kSaveTempNames[1], golden.players);
  WriteBytes(kSaveFileNames[1], "");
  std::filesystem::remove(kSaveFileNames[1]);
  // A directory with something in it cannot be replaced by a file, so the rename that is still due
  // fails each time it is tried.
  std::filesystem::create_directories(std::string(kSaveFileNames[1]) + "/x");
  core::ResetCategoryTable();
  AddCategory(2, "Autre", 4);
  const std::string other = Table();
  Answer({kRetry, kGiveUp});
  EXPECT_FALSE(RestoreFiles(kAsk));
  EXPECT_EQ(shownCodes_, (std::vector<std::string>{"5 : Accès au fichier interdit.", "5 : Accès au fichier interdit."}));
  EXPECT_EQ(Table(), other) << "nothing read from a set half renamed";
  // The temporary file is the only copy of the players now, so giving up must not remove it.
  EXPECT_TRUE(FileExists(kSaveTempNames[1]));
  // A new save first has to end the one cut short. When that fails it stops, since writing its own
  // temporary files would destroy the pending one.
  Answer({kGiveUp});
  EXPECT_FALSE(SaveFiles(kAsk)) << "nor written over it";
  EXPECT_TRUE(FileExists(kSaveTempNames[1]));

  // With the directory gone the rename can go through, and the restore ends the old save before it
  // reads the set.
  std::filesystem::remove_all(kSaveFileNames[1]);
  ASSERT_TRUE(RestoreFiles(kAsk));
  EXPECT_EQ(Table(), saved);
  EXPECT_FALSE(FileExists(kSaveTempNames[1]));
}

// The old set, the tournament that replaces it, and what a save of it writes.
class CrashTest : public SaveFilesTest {
 protected:
  // Two real saves give the two sets that the tests compare with. The later tournament stays in
  // the table, so a save started from here writes the new set over the old one.
  void SetUp() override {
    SaveFilesTest::SetUp();
    BuildGoldenTournament();
    ASSERT_TRUE(SaveFiles(kAsk));
    oldSet_ = OnDisk(kSaveFileNames);
    AddCategory(9, "Seniors", 8);
    AddPlayer(9, {"NOUVEAU", "Joueur", "", ""});
    ASSERT_TRUE(SaveFiles(kAsk));
    newSet_ = OnDisk(kSaveFileNames);
    operations_ = 0;
  }
  // Puts the old set back, then runs a save with `plan`; how many operations it used.
  long RunSave(const FaultPlan& plan, bool* ok) {
    // The disk is prepared before the plan is set, so that no fault strikes the preparation.
    PutOnDisk(oldSet_);
    SetFaultPlan(plan);
    *ok = SaveFiles(NeverAgain).ok();
    const long used = OperationCount();
    ResetFaults();
    return used;
  }
  // The three files are compared together: categories of one save with players of the other match
  // neither set.
  void ExpectOldOrNew(const std::string& what) {
    const SaveSet now = OnDisk(kSaveFileNames);
    EXPECT_TRUE(now == oldSet_ || now == newSet_) << what;
  }
  // Puts the old set back, then runs a save in a child process that `plan`
  // kills; true when it was killed.
  bool KilledSave(const FaultPlan& plan) {
    PutOnDisk(oldSet_);
    // The child gets its own copy of the table and of the fault plan it sets, so its death leaves
    // the test process as it was, with no faults to reset.
    const pid_t child = fork();
    if (child == 0) {
      SetFaultPlan(plan);
      // Leaves without running destructors or exit handlers and without flushing output buffers
      // copied from the parent, which would otherwise appear twice.
      _exit(SaveFiles(NeverAgain) ? 0 : 1);
    }
    int status = 0;
    // True only when a signal ended the child. A fork that failed, or a save that ran to its end
    // with code 0 or 1, gives false.
    return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status);
  }
  SaveSet oldSet_, newSet_;
  long operations_;
};

TEST_F(CrashTest, AnyFailingOperationLeavesTheOldSetOrTheNewOne) {
  bool ok = false;
  const long total = RunSave(FaultPlan{}, &ok);
  ASSERT_TRUE(ok);
  // Guards the loop below: with too few operations counted it would check little or nothing.
  ASSERT_GT(total, 20);
  for (long n = 1; n <= total; ++n) {
    FaultPlan plan;
    plan.failAt = n;
    RunSave(plan, &ok);
    // A failure after the renames (the directory sync) keeps the new set but is still a failure.
    ExpectOldOrNew("operation " + std::to_string(n));
    // Success may be reported only when the new set is in place; a failure may leave either set.
    EXPECT_TRUE(!ok || OnDisk(kSaveFileNames) == newSet_) << "operation " << n;
    if (!ok) {
      EXPECT_FALSE(FileExists(kSaveTempNames[0]) || FileExists(kSaveTempNames[1]) || FileExists(kSaveTempNames[2]))
          << "operation " << n;
    }
  }
}

TEST_F(CrashTest, ASaveKilledAtAnyPointIsOldOrNewOnceRecovered) {
  bool ok = false;
  const long total = RunSave(FaultPlan{}, &ok);
  for (long n = 1; n <= total; ++n) {
    FaultPlan plan;
    plan.killAt = n;
    // A child that ends by itself means the count and the save no longer agree, and the test stops
    // there.
    ASSERT_TRUE(KilledSave(plan)) << "operation " << n;
    // Runs in the test process on what the killed child left on disk. Before it, the three names
    // may hold files of both sets.
    RecoverInterruptedSave(kAsk);
    ExpectOldOrNew("killed at operation " + std::to_string(n));
  }
}

// A save that fails at one operation and is killed at a later one: while
// it gives up (removing its temporary files) or puts the old set back
// after a failed rename. Once recovered, never a mix, and nothing left over.
TEST_F(CrashTest, ASaveKilledWhileItGivesUpIsOldOrNewOnceRecovered) {
  bool ok = false;
  const long total = RunSave(FaultPlan{}, &ok);
  for (long n = 1; n <= total; ++n) {
    FaultPlan failing;
    failing.failAt = n;
    // Counts the failing save with the work it does after the failure. If the failure is at 5 and
    // 9 operations are used, the kills come at 6, 7, 8 and 9.
    const long used = RunSave(failing, &ok);
    for (long m = n + 1; m <= used; ++m) {
      FaultPlan plan = failing;
      plan.killAt = m;
      const std::string what = "failed at " + std::to_string(n) + ", killed at " + std::to_string(m);
      ASSERT_TRUE(KilledSave(plan)) << what;
      ASSERT_TRUE(RecoverInterruptedSave(kAsk)) << what;
      ExpectOldOrNew(what);
      // A temporary file left behind could be taken for a save still to be ended, so the recovery
      // has to remove them all, with the undo file and the backup mark.
      for (const char* name : kSaveTempNames) EXPECT_FALSE(FileExists(name)) << what << ": " << name;
      EXPECT_FALSE(FileExists(kSaveUndoName)) << what;
      EXPECT_FALSE(FileExists(kBackupMarkName)) << what;
    }
  }
}

// Every name in the folder with its bytes.
std::map<std::string, std::string> Folder() {
  std::map<std::string, std::string> files;
  // Only the current folder itself is listed, not its subfolders. The map makes the comparison
  // independent of the order in which names are listed.
  for (const auto& entry : std::filesystem::directory_iterator("."))
    files[entry.path().filename().string()] = zav::testing::ReadBytes(entry.path().string());
  return files;
}

FaultPlan ReadOnlyMedia() {
  FaultPlan plan;
  plan.readOnly = true;
  return plan;
}

// Read-only media answer EROFS to every write, even to the removal of a
// name that is not there: a restore needs no write and asks nothing.
TEST_F(SaveFilesTest, ASaveSetOnReadOnlyMediaIsRestoredWithoutAQuestion) {
  BuildGoldenTournament();
  ASSERT_TRUE(SaveFiles(kAsk));
  const std::string saved = Table();
  core::ResetCategoryTable();
  // Stays in force for the restore and for the save that follows it.
  SetFaultPlan(ReadOnlyMedia());
  // An empty script: a box would wait and throw.
  EXPECT_TRUE(RestoreFiles(kAsk));
  EXPECT_EQ(Table(), saved);
  // A save there fails on the first file it writes, and says which.
  const FileResult refused = SaveFiles(NeverAgain);
  // The write error must come back in the result as it is, with the temporary name of the
  // categories' file, which is the first one written.
  EXPECT_EQ(refused.code, kWriteProtected);
  EXPECT_EQ(refused.file, "CATEGORI.ZA$");
}

// A save killed at any point: the set read without writing anything (on
// read-only media, where nothing can be written) is the one the recovery
// and a restore give, and a restore there gives it too.
TEST_F(CrashTest, ASaveKilledAnywhereIsReadAsItsRecoveryWouldLeaveItWithoutWriting) {
  bool ok = false;
  const long total = RunSave(FaultPlan{}, &ok);
  for (long n = 1; n <= total; ++n) {
    const std::string what = "killed at operation " + std::to_string(n);
    FaultPlan plan;
    plan.killAt = n;
    ASSERT_TRUE(KilledSave(plan)) << what;
    // Taken after the kill and before any reading, so it holds the temporary and half-renamed
    // files too.
    const auto before = Folder();
    SetFaultPlan(ReadOnlyMedia());
    // Reads into a staged tournament and leaves the table alone; ReplaceTable further down puts it
    // there, to get its bytes in the same form as the others.
    StagedTournament staged;
    const FileResult read = ReadSaveSet(staged);
    ASSERT_TRUE(read) << what << ": " << read.file << " " << read.code;
    core::ResetCategoryTable();
    ASSERT_TRUE(RestoreFiles(NeverAgain)) << what;
    const std::string restoredReadOnly = Table();
    ResetFaults();
    // Same names and same bytes: neither the reading nor the restore changed anything in the
    // folder.
    EXPECT_EQ(Folder(), before) << what;
    staged.ReplaceTable();
    const std::string judged = Table();
    EXPECT_EQ(restoredReadOnly, judged) << what;

    // The second restore may write, so it ends or undoes the killed save on disk first. It must
    // reach the same tournament as the reading that wrote nothing.
    core::ResetCategoryTable();
    ASSERT_TRUE(RestoreFiles(NeverAgain)) << what;
    EXPECT_EQ(Table(), judged) << what;
    ExpectOldOrNew(what);
  }
}

// The backups are replaced one file after the other: a save killed between
// two leaves them from two saves, or one missing. Such a set is marked, and
// once recovered it is whole, from one save.
TEST_F(CrashTest, TheBackupSetIsFromOneSaveOrMarkedAsNot) {
  bool ok = false;
  const long total = RunSave(FaultPlan{}, &ok);
  int marked = 0;
  for (long n = 1; n <= total; ++n) {
    const std::string what = "killed at operation " + std::to_string(n);
    // Backups unlike the .ZAV files the save starts from (the old set).
    for (int file = 0; file < 3; ++file)
      WriteBytes(kSaveBackupNames[file], file == 0 ? newSet_.categories : file == 1 ? newSet_.players : newSet_.matches);
    FaultPlan plan;
    plan.killAt = n;
    ASSERT_TRUE(KilledSave(plan)) << what;
    const SaveSet backups = OnDisk(kSaveBackupNames);
    // The backups start as the new set and the save replaces them with the old one, so anything
    // else is a mix or has a file missing. That is the state the mark must tell of.
    if (backups != newSet_ && backups != oldSet_) {
      EXPECT_FALSE(BackupSetWhole()) << what;
      ++marked;
    }
    ASSERT_TRUE(RecoverInterruptedSave(NeverAgain)) << what;
    EXPECT_TRUE(BackupSetWhole()) << what;
    const SaveSet recovered = OnDisk(kSaveBackupNames);
    // The recovery may settle on either save, but all three backups must be from the same one.
    EXPECT_TRUE(recovered == newSet_ || recovered == oldSet_) << what;
  }
  // Without a kill at such a moment the check on the mark would never have run.
  EXPECT_GT(marked, 0) << "some kill falls between two backups";
}

}  // namespace
}  // namespace zav::storage
