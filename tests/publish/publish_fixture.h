// A tournament played straight into the table, its rounds closed as the
// passage closes them (history line, then the passage), then saved: what
// the export reads.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/category_table.h"
#include "core/next_round.h"
#include "core/ref_list.h"
#include "core/results.h"
#include "platform/text.h"
#include "storage/history_file.h"
#include "storage/history_file_round.h"
#include "storage/save_files.h"
#include "storage/tournament_builder.h"
#include "support/scratch_directory.h"

namespace zav::publish::testing {

using storage::testing::AddCategory;
using storage::testing::AddMatch;
using storage::testing::AddPlayer;

class PublishTest : public ::testing::Test {
 protected:
  void SetUp() override { core::ResetCategoryTable(); }
  void TearDown() override { core::ResetCategoryTable(); }

  // Closes category n's round into `next`, the players named going through.
  void Pass(int n, core::Situation next, const std::set<std::string>& through) {
    core::CategoryRecord& c = core::Category(n);
    core::RecomputeResults(c);
    core::PlayerRefNode *head = nullptr, *tail = nullptr;
    bool failed = false;
    if (next != core::kFinished || c.situation == core::kPools)
      core::BuildRefList(core::kInRunningRanked, 0, c, head, tail, failed);
    for (core::PlayerRefNode* p = head; p != nullptr; p = p->next)
      p->mark = through.count(std::string(p->player->lastName.view())) ? 1 : 0;
    const std::string line = storage::HistoryLine(storage::ClosedRound(n, c, head, next));
    ASSERT_TRUE(storage::AppendHistoryLine(n, line).ok());
    core::ApplyPassage(c, next, head);
    if (head != nullptr) core::FreeRefList(head);
  }

  core::PlayerRecord* Find(int n, std::string_view last) {
    for (core::PlayerRecord* p = core::Category(n).firstPlayer; p != nullptr; p = p->next)
      if (p->lastName.view() == last) return p;
    ADD_FAILURE() << "no player " << last;
    return nullptr;
  }

  // Category 1: eight players in two pools (names with accents, quotes, <,
  // & and commas), the semi finals, the final, FINIE. Category 2: in its
  // pool stage, two matches of three played. Saved.
  void PlayTournament() {
    using namespace platform::literals;
    ASSERT_TRUE(storage::StartHistoryFile(1).ok());
    AddCategory(1, "JUNIORS <A&B>"_cp, core::kPools, 2);
    const std::string_view names[8] = {"AÉ"_cp, "B\"Q\""_cp, "C<D>"_cp, "D&E"_cp, "E,F"_cp, "F;G"_cp, "GÜ"_cp, "H'I"_cp};
    core::PlayerRecord* p[8];
    for (int i = 0; i < 8; ++i)
      p[i] = AddPlayer(1, {names[i], "Zoé"_cp, i == 0 ? "9" : "12", i == 1 ? "TT \"Nord\", Liège"_cp : "", 1, static_cast<std::uint16_t>(1 + i / 4)});
    for (int pool = 0; pool < 2; ++pool)
      for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
          AddMatch(1, static_cast<std::uint16_t>(pool + 1), p[4 * pool + i], p[4 * pool + j], {{21, 10}, {15, 21}, {21, 12}});
    core::Category(1).unplayedCount = 0;
    Pass(1, 2, {std::string(names[0]), std::string(names[1]), std::string(names[4]), std::string(names[5])});
    // Semi finals: A - F, E - B.
    AddMatch(1, 0, Find(1, names[0]), Find(1, names[5]), {{21, 5}, {21, 6}});
    AddMatch(1, 0, Find(1, names[4]), Find(1, names[1]), {{8, 21}, {9, 21}});
    Pass(1, 1, {std::string(names[0]), std::string(names[1])});
    AddMatch(1, 0, Find(1, names[1]), Find(1, names[0]), {{21, 19}, {17, 21}, {21, 18}});
    Pass(1, core::kFinished, {});

    ASSERT_TRUE(storage::StartHistoryFile(2).ok());
    AddCategory(2, "DAMES"_cp, core::kPools, 0);
    core::PlayerRecord* d[3];
    for (int i = 0; i < 3; ++i) d[i] = AddPlayer(2, {std::string_view(&"XYZ"[i], 1), "", "", ""});
    AddMatch(2, 0, d[0], d[1], {{21, 3}, {21, 4}});
    AddMatch(2, 0, d[0], d[2], {{11, 0}, {11, 0}});
    AddMatch(2, 0, d[1], d[2]);
    ASSERT_TRUE(storage::SaveFiles(storage::NeverAgain));
  }

  zav::testing::ScratchDirectory scratch_;
};

}  // namespace zav::publish::testing
