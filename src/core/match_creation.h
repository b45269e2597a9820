// Creating a round's matches without ever letting the counters disagree
// with the list: matchCount and unplayedCount follow every match appended
// or freed, since an automatic save may write the category between two
// steps of a pairing.
#pragma once
#include <cstdint>

#include "core/category_table.h"
#include "core/records.h"

namespace zav::core {

// Frees every match; matchCount and unplayedCount to 0 with it.
void ClearMatchList(CategoryRecord& c);

// Appends a new match (no result yet) and counts it in both counters.
// False, and nothing appended, when matchCount is already 65535.
bool AppendNewMatch(CategoryRecord& c, MatchRecord* match);

// True when every player in the running carries a pool number between 1
// and poolCount; nothing is checked without pools.
bool PoolNumbersValid(const CategoryRecord& c);

// The pairing of a knockout round by hand: the players still to pair, in
// player list order, and the match whose first player has been chosen.
struct Pairing {
  PlayerRefList players;
  std::uint16_t left = 0;  // players still to pair
  MatchRecord* pending = nullptr;
  std::uint16_t created = 0;
};

enum class PairingStart { kReady, kWrongCount, kOutOfMemory };

// Empties the match list and lists the players in the running. Ready only
// when the list holds exactly the 2 x situation players the round takes;
// otherwise nothing is kept (error 1001 already reported for kOutOfMemory).
PairingStart StartPairing(CategoryRecord& c, Pairing& p);

enum class PairingStep { kOpened, kCompleted, kOutOfMemory };

// The player of `node` opens a new match or completes the pending one,
// which is then appended; the node leaves the list in both cases. When no
// match can be allocated, error 1001 is reported, every match is freed and
// the node stays.
PairingStep ChoosePairingPlayer(CategoryRecord& c, Pairing& p, PlayerRefNode* node);

// Frees the list of players and the pending match; unless `keepMatches`,
// every match of the category as well (an abandoned pairing keeps none).
void EndPairing(CategoryRecord& c, Pairing& p, bool keepMatches);

// The pool stage's division: every player's pool to 0, the matches freed,
// the results cleared and the new pool count.
void StartDivision(CategoryRecord& c, std::uint16_t poolCount);

}  // namespace zav::core
