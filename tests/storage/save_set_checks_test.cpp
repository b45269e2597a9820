// The save sets a restore refuses because no save of the program can hold
// them, and the odd but sound ones it keeps, on the bytes of a set the
// program itself saved.
#include "storage/save_set_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/category_table.h"
#include "storage/little_endian.h"
#include "storage/save_records.h"
#include "tournament_builder.h"

namespace zav::storage {
namespace {

using testing::AddCategory;
using testing::AddMatch;
using testing::AddPlayer;

struct SaveSet {
  std::string categories, players, matches;
};

// Every stage the screens leave a category in:
//   1 pool stage in 2 pools: A B | C D, E out of the running without pool;
//     A-B played, C-D not;
//   2 semi-finals after those pools: W X Y Z in the running keep their
//     pools 1 1 2 1, V out of the running; W-X played, Y-Z not;
//   3 finished, with a player registered since (in the running);
//   4 pool stage without pools: one match to sets of 11.
// Players in file order: A B C D E (0-4), W X Y Z V (5-9), F G (10-11),
// P Q (12-13); matches: A-B, C-D, W-X, Y-Z, P-Q.
SaveSet SoundSet() {
  AddCategory(1, "POULES", core::kPools, 2);
  auto* a = AddPlayer(1, {"A", "", "", "", 1, 1});
  auto* b = AddPlayer(1, {"B", "", "", "", 1, 1});
  auto* c = AddPlayer(1, {"C", "", "", "", 1, 2});
  auto* d = AddPlayer(1, {"D", "", "", "", 1, 2});
  AddPlayer(1, {"E", "", "", "", 0, 0});
  AddMatch(1, 1, a, b, {{21, 10}, {21, 12}});
  AddMatch(1, 2, c, d);
  AddCategory(2, "DEMIS", 2, 2);
  auto* w = AddPlayer(2, {"W", "", "", "", 1, 1});
  auto* x = AddPlayer(2, {"X", "", "", "", 1, 1});
  auto* y = AddPlayer(2, {"Y", "", "", "", 1, 2});
  auto* z = AddPlayer(2, {"Z", "", "", "", 1, 1});
  AddPlayer(2, {"V", "", "", "", 0, 2});
  AddMatch(2, 0, w, x, {{21, 19}, {19, 21}, {25, 23}});
  AddMatch(2, 0, y, z);
  AddCategory(3, "FINIE", core::kFinished, 2);
  AddPlayer(3, {"F", "", "", "", 0, 1});
  AddPlayer(3, {"G", "", "", "", 1, 0});
  AddCategory(4, "SANS POULES", core::kPools, 0);
  auto* p = AddPlayer(4, {"P", "", "", "", 1, 0});
  auto* q = AddPlayer(4, {"Q", "", "", "", 1, 0});
  AddMatch(4, 0, p, q, {{11, 9}, {7, 11}, {11, 3}});
  const std::string all = TournamentBytes(core::CategoryTable);
  const std::size_t playersEnd = kCategoryFileSize + 14 * kPlayerRecordSize;
  core::ResetCategoryTable();
  return {all.substr(0, kCategoryFileSize), all.substr(kCategoryFileSize, playersEnd - kCategoryFileSize),
          all.substr(playersEnd)};
}

char* PlayerField(SaveSet& s, int player, std::size_t offset) {
  return &s.players[static_cast<std::size_t>(player) * kPlayerRecordSize + offset];
}
char* MatchField(SaveSet& s, int match, std::size_t offset) {
  return &s.matches[static_cast<std::size_t>(match) * kMatchRecordSize + offset];
}
void PutWord(char* at, int value) { Put16(reinterpret_cast<std::uint8_t*>(at), static_cast<std::uint16_t>(value)); }
void SetScore(SaveSet& s, int match, int set, int score1, int score2) {
  PutWord(MatchField(s, match, 7 + 4 * static_cast<std::size_t>(set - 1)), score1);
  PutWord(MatchField(s, match, 9 + 4 * static_cast<std::size_t>(set - 1)), score2);
}
std::string MatchRecord(int category, int pool, int one, int two) {
  std::string r(kMatchRecordSize, '\0');
  r[0] = static_cast<char>(category);
  PutWord(&r[1], pool);
  PutWord(&r[3], one);
  PutWord(&r[5], two);
  return r;
}

class SaveSetChecksTest : public ::testing::Test {
 protected:
  void SetUp() override { core::ResetCategoryTable(); }
  void TearDown() override { core::ResetCategoryTable(); }
  static std::uint16_t Stage(const SaveSet& s) {
    StagedTournament staged;
    return StageFiles(staged, s.categories, s.players, s.matches);
  }
};

TEST_F(SaveSetChecksTest, EveryStageTheScreensLeaveIsAccepted) {
  const SaveSet sound = SoundSet();
  StagedTournament staged;
  ASSERT_EQ(StageFiles(staged, sound.categories, sound.players, sound.matches), 0);
  EXPECT_EQ(staged.Slot(2).inRunningCount, 4);
  EXPECT_EQ(staged.Slot(2).matchCount, 2);
  EXPECT_EQ(staged.Slot(3).inRunningCount, 1);

  struct Case {
    const char* what;
    std::function<void(SaveSet&)> change;
  };
  const std::vector<Case> cases = {
      {"a set the classic rule refuses", [](SaveSet& s) { SetScore(s, 4, 1, 21, 20); }},
      {"a first set of equal scores", [](SaveSet& s) { SetScore(s, 1, 1, 5, 5); }},
      {"scores of 0 and 99", [](SaveSet& s) { SetScore(s, 0, 3, 99, 0); }},
      {"numbers out of list order", [](SaveSet& s) { PutWord(PlayerField(s, 4, 1), 60000); }},
      {"a knockout match whose players left different pools",
       [](SaveSet& s) { PutWord(PlayerField(s, 6, 60), 3); }},
      {"players with pools the division no longer has", [](SaveSet& s) { PutWord(PlayerField(s, 10, 60), 9); }},
  };
  for (const Case& c : cases) {
    SaveSet s = sound;
    c.change(s);
    EXPECT_EQ(Stage(s), 0) << c.what;
  }
}

TEST_F(SaveSetChecksTest, WhatNoSaveCanHoldIsRefused) {
  struct Case {
    const char* what;
    std::function<void(SaveSet&)> spoil;
    std::uint16_t code;
  };
  const std::vector<Case> cases = {
      {"a Situation that does not exist", [](SaveSet& s) { s.categories[21] = 3; }, kIncoherentSave},
      {"a byte after the twenty categories", [](SaveSet& s) { s.categories += '\0'; }, kIncoherentSave},
      {"a twenty-first category", [](SaveSet& s) { s.categories += s.categories.substr(0, 32); }, kIncoherentSave},
      {"a player of category 21", [](SaveSet& s) { *PlayerField(s, 13, 0) = 21; }, kIncoherentSave},
      {"a player of category 0", [](SaveSet& s) { *PlayerField(s, 0, 0) = 0; }, kIncoherentSave},
      {"a player of an unused slot", [](SaveSet& s) { *PlayerField(s, 13, 0) = 9; }, kIncoherentSave},
      {"two players of one number", [](SaveSet& s) { PutWord(PlayerField(s, 4, 1), 1); }, kIncoherentSave},
      {"a player meeting himself", [](SaveSet& s) { PutWord(MatchField(s, 0, 5), 1); }, kIncoherentSave},
      {"a score of 100", [](SaveSet& s) { SetScore(s, 0, 1, 100, 10); }, kIncoherentSave},
      {"a negative score", [](SaveSet& s) { SetScore(s, 0, 2, 21, -1); }, kIncoherentSave},
      {"a score past a 16-bit sign", [](SaveSet& s) { SetScore(s, 2, 1, 32768, 0); }, kIncoherentSave},
      {"a set after the first 0-0 of a result", [](SaveSet& s) { SetScore(s, 0, 4, 11, 0); }, kIncoherentSave},
      {"a set after the first 0-0 of a match not played", [](SaveSet& s) { SetScore(s, 1, 5, 21, 5); },
       kIncoherentSave},
      {"a pool above the pool count",
       [](SaveSet& s) {
         PutWord(PlayerField(s, 2, 60), 3);
         PutWord(PlayerField(s, 3, 60), 3);
         PutWord(MatchField(s, 1, 1), 3);
       },
       kIncoherentSave},
      {"a pool other than its players'", [](SaveSet& s) { PutWord(MatchField(s, 1, 1), 1); }, kIncoherentSave},
      {"a pool other than one player's", [](SaveSet& s) { PutWord(PlayerField(s, 1, 60), 2); }, kIncoherentSave},
      {"a pool in a knockout round", [](SaveSet& s) { PutWord(MatchField(s, 2, 1), 1); }, kIncoherentSave},
      {"a pool in a pool stage without pools", [](SaveSet& s) { PutWord(MatchField(s, 4, 1), 1); },
       kIncoherentSave},
      {"five players in the running of a semi-final", [](SaveSet& s) { *PlayerField(s, 9, 59) = 1; },
       kIncoherentSave},
      {"three matches in a semi-final", [](SaveSet& s) { s.matches.insert(4 * 27, MatchRecord(2, 0, 1, 3)); },
       kIncoherentSave},
      {"a match in a finished category", [](SaveSet& s) { s.matches += MatchRecord(3, 0, 1, 2); }, kIncoherentSave},
      // A match whose players cannot be found keeps its own code.
      {"a match naming a missing player", [](SaveSet& s) { PutWord(MatchField(s, 0, 3), 9); }, kBadLink},
      {"a match of an unused slot", [](SaveSet& s) { *MatchField(s, 4, 0) = 9; }, kBadLink},
  };
  const SaveSet sound = SoundSet();
  for (const Case& c : cases) {
    SaveSet s = sound;
    c.spoil(s);
    EXPECT_EQ(Stage(s), c.code) << c.what;
  }
}

TEST_F(SaveSetChecksTest, ACategoryHoldsAtMost65535Players) {
  SaveSet s = SoundSet();
  std::string record(s.players, 0, kPlayerRecordSize);  // A, in pool 1 of category 1
  s.matches.clear();
  s.players.clear();
  s.players.reserve(66000 * kPlayerRecordSize);
  for (int n = 1; n <= 65535; ++n) {
    PutWord(&record[1], n);
    s.players += record;
  }
  EXPECT_EQ(Stage(s), 0);
  // Past 65535 the counters cannot count them, whatever memory is left.
  PutWord(&record[1], 0);
  while (s.players.size() < 66000 * kPlayerRecordSize) s.players += record;
  EXPECT_EQ(Stage(s), kIncoherentSave);
}

}  // namespace
}  // namespace zav::storage
