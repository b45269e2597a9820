// libFuzzer target over whole save sets, the three files together: any
// set a restore accepts must be one a save of the program can hold, and
// any set built as the screens build tournaments must be accepted.
//
// The first byte chooses how the rest becomes a set. Even: raw bytes, two
// 16-bit lengths cutting the rest into CATEGORI.ZAV, JOUEURS.ZAV and
// MATCHES.ZAV. Odd: a tournament built from the bytes within what the
// screens allow, saved, then spoiled by (offset, byte) patches taken from
// what is left of the input; without a patch it must stage.
//
// Every accepted set is checked against the rules of a save as a whole,
// over the staged table (not record by record, as the restore checks):
// known Situations, distinct player numbers in a category, at most 65535
// players and matches, knockout rounds within their players in the running
// and their matches, no match in a finished category, no player meeting
// himself, scores 0 to 99 with nothing played after the first 0-0 set,
// pool matches in a pool of the category that both players are in, and
// twenty category records exactly. It must also save to bytes that stage
// again to the same bytes.
//   build/test/tests/fuzz_save_set/save_set_fuzz -max_total_time=600 \
//     build/test/tests/fuzz_save_set/corpus
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "core/allocation.h"
#include "core/category_table.h"
#include "core/match_list.h"
#include "core/player_list.h"
#include "storage/save_records.h"

namespace {

using namespace zav;

// Reads the input a byte at a time, 0 once it is used up.
struct Bytes {
  const std::uint8_t* at;
  std::size_t left;
  std::uint8_t Next() {
    if (left == 0) return 0;
    --left;
    return *at++;
  }
  int Below(int n) { return Next() % n; }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Next() | Next() << 8); }
};

[[noreturn]] void Broken(const char* rule) {
  (void)rule;  // readable in a debugger at the abort
  std::abort();
}

bool ScoresHold(const core::MatchRecord& m) {
  bool ended = false;
  for (const core::SetScore& s : m.setScores) {
    if (s.score1 < 0 || s.score1 > 99 || s.score2 < 0 || s.score2 > 99) return false;
    if (ended && (s.score1 != 0 || s.score2 != 0)) return false;
    if (s.score1 == 0 && s.score2 == 0) ended = true;
  }
  return true;
}

// The rules a save set holds, over the whole staged table.
void CheckTable() {
  for (const core::CategoryRecord& c : core::CategoryTable) {
    const core::Situation s = c.situation;
    if (!(s == 0 || s == 255 || s == 254 || core::IsKnockout(s))) Broken("a Situation no save holds");
    std::set<std::uint16_t> numbers;
    std::set<const core::PlayerRecord*> players;
    std::size_t inRunning = 0;
    for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next) {
      if (!numbers.insert(p->number).second) Broken("two players of one number");
      players.insert(p);
      inRunning += p->inRunning;
    }
    std::size_t matches = 0;
    for (const core::MatchRecord* m = c.firstMatch; m != nullptr; m = m->next) {
      ++matches;
      if (players.count(m->player1) == 0 || players.count(m->player2) == 0) Broken("a player of another category");
      if (m->player1 == m->player2) Broken("a player meeting himself");
      if (!ScoresHold(*m)) Broken("scores no result dialog gives");
      if (m->pool != 0 && (s != 255 || m->pool > c.poolCount || m->player1->pool != m->pool ||
                           m->player2->pool != m->pool))
        Broken("a pool the match cannot be in");
    }
    if (s == 0 && (players.size() != 0 || matches != 0)) Broken("records in an unused slot");
    if (players.size() > 65535 || matches > 65535) Broken("more than the counters hold");
    if (players.size() != c.registeredCount || inRunning != c.inRunningCount || matches != c.matchCount)
      Broken("counters that disagree with the lists");
    if (core::IsKnockout(s) && (inRunning > 2u * s || matches > s)) Broken("a knockout round overfull");
    if (s == 254 && matches != 0) Broken("a match in a finished category");
  }
}

// A tournament as the screens may leave it, from the bytes.
void BuildSoundTournament(Bytes& in) {
  constexpr core::Situation kSituations[] = {255, 255, 255, 254, 64, 32, 16, 8, 4, 2, 1};
  for (int n = 1; n <= core::kCategoryCount && in.left > 0; ++n) {
    if (in.Below(3) == 0) continue;
    core::CategoryRecord& c = core::Category(n);
    c.name.assign("C" + std::to_string(n));
    c.situation = kSituations[in.Below(11)];
    c.poolCount = static_cast<std::uint16_t>(in.Below(5));
    const bool knockout = core::IsKnockout(c.situation);
    core::PlayerRecord* list[16];
    int count = 0;
    for (int i = in.Below(17); i > 0; --i) {
      core::PlayerRecord* p = core::NewRecord<core::PlayerRecord>();
      if (p == nullptr) return;
      p->lastName.assign("P" + std::to_string(count));
      p->inRunning = in.Below(4) != 0 && !(knockout && c.inRunningCount >= 2 * c.situation) ? 1 : 0;
      p->pool = static_cast<std::uint16_t>(in.Below(c.poolCount + 1));
      core::AppendPlayer(c, p);
      ++c.registeredCount;
      c.inRunningCount += p->inRunning;
      list[count++] = p;
    }
    if (count < 2 || c.situation == 254) continue;
    const int matches = knockout ? in.Below(c.situation + 1) : in.Below(12);
    for (int i = 0; i < matches; ++i) {
      const int a = in.Below(count);
      const int b = (a + 1 + in.Below(count - 1)) % count;
      core::MatchRecord* m = core::NewRecord<core::MatchRecord>();
      if (m == nullptr) return;
      m->player1 = list[a];
      m->player2 = list[b];
      m->pool = !knockout && c.poolCount != 0 && list[a]->pool == list[b]->pool ? list[a]->pool : 0;
      // Played sets first, never 0-0 (a score of 0 against 1 to 99), then
      // sets not played; no scoring rule asked.
      for (int k = in.Below(core::kSetsPerMatch + 1) - 1; k >= 0; --k) {
        const auto one = static_cast<std::int16_t>(in.Below(100));
        const auto two = static_cast<std::int16_t>(one == 0 ? 1 + in.Below(99) : in.Below(100));
        m->setScores[k] = {one, two};
      }
      core::AppendMatch(c, m);
      ++c.matchCount;
      if (!core::HasResult(*m)) ++c.unplayedCount;
    }
  }
}

bool Stage(std::string_view categories, std::string_view players, std::string_view matches) {
  storage::StagedTournament staged;
  if (storage::StageFiles(staged, categories, players, matches) != 0) return false;
  staged.ReplaceTable();
  return true;
}

std::string_view Piece(const std::string& all, std::size_t from, std::size_t size) {
  return std::string_view(all).substr(std::min(from, all.size()), size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in{data, size};
  const bool built = (in.Next() & 1) != 0;
  std::string all;
  std::size_t categoriesSize = storage::kCategoryFileSize, playersSize = 0;
  bool mustStage = false;
  if (built) {
    BuildSoundTournament(in);
    for (const core::CategoryRecord& c : core::CategoryTable) playersSize += c.registeredCount;
    playersSize *= storage::kPlayerRecordSize;
    all = storage::TournamentBytes(core::CategoryTable);
    core::ResetCategoryTable();
    mustStage = in.left == 0;
    for (int patches = 0; in.left >= 3 && patches < 8; ++patches) {
      const std::size_t at = in.Word() % all.size();
      all[at] = static_cast<char>(in.Next());
    }
  } else {
    categoriesSize = in.Word() % 1024;
    playersSize = in.Word();
    all.assign(reinterpret_cast<const char*>(in.at), in.left);
  }
  const std::string_view categories = Piece(all, 0, categoriesSize);
  const std::string_view players = Piece(all, categoriesSize, playersSize);
  const std::string_view matches = Piece(all, categoriesSize + playersSize, std::string::npos);
  const bool accepted = Stage(categories, players, matches);
  if (mustStage && !accepted) Broken("a tournament the screens can make was refused");
  if (accepted) {
    if (categories.size() != storage::kCategoryFileSize) Broken("a category file of other than 20 records");
    CheckTable();
    const std::string saved = storage::TournamentBytes(core::CategoryTable);
    std::size_t p = 0;
    for (const core::CategoryRecord& c : core::CategoryTable) p += c.registeredCount;
    p *= storage::kPlayerRecordSize;
    core::ResetCategoryTable();
    if (!Stage(Piece(saved, 0, 640), Piece(saved, 640, p), Piece(saved, 640 + p, std::string::npos)))
      Broken("a saved set refused");
    if (storage::TournamentBytes(core::CategoryTable) != saved) Broken("a saved set restored otherwise");
  }
  core::ResetCategoryTable();
  return 0;
}
