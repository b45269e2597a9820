/*
 * Turns a closed round into one JSON line, and a history's bytes back into rounds. Reading cuts
 * the text at each LF and fills a fresh round from each line through a reader that records the
 * first error and answers false, which each caller passes up. One bad line empties the result. A
 * good round is compared with those before it and may cut the list back before it is added. The
 * key names stand once for writing and once for reading, and the two must agree.
 */
#include "storage/history_file_lines.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

namespace zav::storage {

namespace {

using nlohmann::json;

constexpr int kPoolStage = 255, kFinished = 254, kFinal = 1;

// A power of two shares no bit with the number just below it: 8 & 7 is 0, while 12 & 11 is 8. So
// 1, 2, 4 and so on up to 64 pass, and 254 is refused.
bool IsRound(int s) { return s == kPoolStage || (s >= 1 && s <= 64 && (s & (s - 1)) == 0); }

json PlayerJson(const HistoryPlayer& p) {
  return json{{"last_name", p.lastName}, {"first_name", p.firstName}, {"age", p.age},   {"club", p.club},
              {"pool", p.pool},          {"played", p.played},        {"points", p.points}, {"sets", p.sets},
              {"score", p.score},        {"selected", p.selected}};
}

json MatchJson(const HistoryMatch& m) {
  json sets = json::array();
  for (const auto& s : m.sets) sets.push_back(json::array({s[0], s[1]}));
  return json{{"pool", m.pool}, {"player1", m.player1}, {"player2", m.player2}, {"sets", sets}};
}

// Reading one line: each check names what is wrong, and nothing throws.
class LineReader {
 public:
  explicit LineReader(std::string& error) : error_(error) {}

  bool Int(const json& object, const char* key, int low, int high, int& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return Fail(std::string("« ") + key + " » manque ou n'est pas un entier");
    // Taken as 64 bits before the range check, so that 4294967297 is refused instead of being
    // narrowed to 1.
    const auto value = it->get<std::int64_t>();
    if (value < low || value > high) return Fail(std::string("« ") + key + " » hors des limites");
    out = static_cast<int>(value);
    return true;
  }
  // The parser holds a number written without a minus sign as unsigned, so -1 fails the type test.
  // With `count` at 0 no place passes.
  bool Index(const json& value, std::size_t count, std::size_t& out) {
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() >= count) return Fail("un joueur qui n'existe pas");
    out = static_cast<std::size_t>(value.get<std::uint64_t>());
    return true;
  }
  bool Text(const json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return Fail(std::string("« ") + key + " » manque ou n'est pas un texte");
    out = it->get<std::string>();
    return true;
  }
  bool Bool(const json& object, const char* key, bool& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_boolean()) return Fail(std::string("« ") + key + " » manque ou n'est pas un booléen");
    out = it->get<bool>();
    return true;
  }
  // The pointer leads into `object`'s own tree and is good only while that value lives. Null means
  // the error is already recorded.
  const json* Array(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) {
      Fail(std::string("« ") + key + " » manque ou n'est pas une liste");
      return nullptr;
    }
    return &*it;
  }
  // The first message stays, so the most precise check must fail first: for a `player1` out of
  // range Index's text is kept, and ReadMatch's « player1 » shows only when the key is missing.
  // This needs an error string that is empty at the start.
  bool Fail(std::string what) {
    if (error_.empty()) error_ = std::move(what);
    return false;
  }

 private:
  std::string& error_;
};

constexpr int kShortMin = std::numeric_limits<std::int16_t>::min(), kShortMax = std::numeric_limits<std::int16_t>::max();
constexpr int kCountMax = std::numeric_limits<std::uint16_t>::max();

bool ReadPlayer(LineReader& r, const json& j, HistoryPlayer& p) {
  if (!j.is_object()) return r.Fail("un joueur n'est pas un objet");
  return r.Text(j, "last_name", p.lastName) && r.Text(j, "first_name", p.firstName) && r.Text(j, "age", p.age) &&
         r.Text(j, "club", p.club) && r.Int(j, "pool", 0, kCountMax, p.pool) &&
         r.Int(j, "played", kShortMin, kShortMax, p.played) && r.Int(j, "points", kShortMin, kShortMax, p.points) &&
         r.Int(j, "sets", kShortMin, kShortMax, p.sets) && r.Int(j, "score", kShortMin, kShortMax, p.score) &&
         r.Bool(j, "selected", p.selected);
}

bool ReadMatch(LineReader& r, const json& j, std::size_t players, HistoryMatch& m) {
  if (!j.is_object()) return r.Fail("un match n'est pas un objet");
  if (!r.Int(j, "pool", 0, kCountMax, m.pool)) return false;
  // `contains` must come first: [] on a const JSON object may not be given a missing key.
  if (!j.contains("player1") || !r.Index(j["player1"], players, m.player1)) return r.Fail("« player1 »");
  if (!j.contains("player2") || !r.Index(j["player2"], players, m.player2)) return r.Fail("« player2 »");
  const json* sets = r.Array(j, "sets");
  if (sets == nullptr) return false;
  if (sets->size() != m.sets.size()) return r.Fail("un match n'a pas cinq sets");
  for (std::size_t k = 0; k < m.sets.size(); ++k) {
    const json& s = (*sets)[k];
    if (!s.is_array() || s.size() != 2) return r.Fail("un set n'a pas deux scores");
    for (int side = 0; side < 2; ++side) {
      const json& v = s[side];
      if (!v.is_number_integer() || v.get<std::int64_t>() < kShortMin || v.get<std::int64_t>() > kShortMax)
        return r.Fail("un score n'est pas un entier de 16 bits");
      m.sets[k][side] = static_cast<int>(v.get<std::int64_t>());
    }
  }
  return true;
}

bool ReadRound(std::string_view line, int category, HistoryRound& round, std::string& error) {
  LineReader r(error);
  const json j = json::parse(line.begin(), line.end(), nullptr, false);
  if (j.is_discarded()) return r.Fail("ce n'est pas du JSON");
  if (!j.is_object()) return r.Fail("ce n'est pas un objet JSON");
  if (!r.Int(j, "category", 1, 20, round.category)) return false;
  if (round.category != category) return r.Fail("la ligne est celle d'une autre catégorie");
  if (!r.Text(j, "name", round.categoryName) || !r.Int(j, "closed", 1, kPoolStage, round.closed) ||
      !r.Int(j, "reached", 1, kPoolStage, round.reached) || !r.Int(j, "pools", 0, kCountMax, round.poolCount))
    return false;
  // The range 1 to 255 still lets through numbers such as 100, which these two tests refuse. 254
  // is good for `reached` only.
  if (!IsRound(round.closed)) return r.Fail("« closed » n'est pas un tour");
  if (!IsRound(round.reached) && round.reached != kFinished) return r.Fail("« reached » n'est pas une situation");
  const json* players = r.Array(j, "players");
  // Each list is looked up only when the one before was found, so a null `ranking` stands for all
  // three and the error names the first one missing.
  const json* matches = players != nullptr ? r.Array(j, "matches") : nullptr;
  const json* ranking = matches != nullptr ? r.Array(j, "ranking") : nullptr;
  if (ranking == nullptr) return false;
  round.players.resize(players->size());
  for (std::size_t i = 0; i < players->size(); ++i)
    if (!ReadPlayer(r, (*players)[i], round.players[i])) return false;
  round.matches.resize(matches->size());
  for (std::size_t i = 0; i < matches->size(); ++i)
    if (!ReadMatch(r, (*matches)[i], players->size(), round.matches[i])) return false;
  round.ranking.resize(ranking->size());
  for (std::size_t i = 0; i < ranking->size(); ++i)
    if (!r.Index((*ranking)[i], players->size(), round.ranking[i])) return false;
  const auto winner = j.find("winner");
  if (winner == j.end()) return r.Fail("« winner » manque");
  // The key must be present even without a winner; null leaves `round.winner` unset.
  if (!winner->is_null()) {
    if (round.closed != kFinal || round.reached != kFinished) return r.Fail("un vainqueur hors d'une finale finie");
    std::size_t w = 0;
    if (!r.Index(*winner, players->size(), w)) return false;
    round.winner = w;
  }
  return true;
}

using PlayerKey = std::tuple<std::string, std::string, std::string, std::string>;

// A multiset ignores the order of the players but still counts two who share all four texts. Pool
// and results stay out of the key, since they may differ when the round is played again.
std::multiset<PlayerKey> PlayerSet(const HistoryRound& round) {
  std::multiset<PlayerKey> keys;
  for (const HistoryPlayer& p : round.players) keys.emplace(p.lastName, p.firstName, p.age, p.club);
  return keys;
}

}  // namespace

// The JSON is dumped without indentation and a line feed inside a text is escaped, so the LF added
// at the end is the only one and ReadHistory can split on it.
std::string HistoryLine(const HistoryRound& round) {
  json players = json::array(), matches = json::array();
  for (const HistoryPlayer& p : round.players) players.push_back(PlayerJson(p));
  for (const HistoryMatch& m : round.matches) matches.push_back(MatchJson(m));
  const json line{{"category", round.category},
                  {"name", round.categoryName},
                  {"closed", round.closed},
                  {"reached", round.reached},
                  {"pools", round.poolCount},
                  {"players", players},
                  {"matches", matches},
                  {"ranking", round.ranking},
                  {"winner", round.winner ? json(*round.winner) : json(nullptr)}};
  // Texts come from code page 437 and are always good UTF-8; a bad byte
  // would become U+FFFD rather than stop the line.
  return line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

HistoryReading ReadHistory(std::string_view text, int category) {
  HistoryReading reading;
  const std::size_t end = text.rfind('\n');
  // With an LF at offset 2 as the last one, the good length is 3. Without any LF it is 0 and the
  // loop never runs.
  reading.goodLength = end == std::string_view::npos ? 0 : end + 1;
  std::vector<std::multiset<PlayerKey>> keys;
  std::size_t start = 0, number = 0;
  while (start < reading.goodLength) {
    const std::size_t stop = text.find('\n', start);
    ++number;
    HistoryRound round;
    if (!ReadRound(text.substr(start, stop - start), category, round, reading.error)) {
      reading.errorLine = number;
      // The good rounds before the bad line go too; `goodLength` keeps its value.
      reading.rounds.clear();
      return reading;
    }
    auto key = PlayerSet(round);
    for (std::size_t i = 0; i < reading.rounds.size(); ++i) {
      // `rounds` and `keys` run side by side and must be cut alike. After closed situations 255, 8
      // and 4, another 8 with the same players matches at i = 1: the old 8 and the 4 go, the new 8
      // is added, and 255, 8 remain.
      if (reading.rounds[i].closed == round.closed && keys[i] == key) {
        reading.rounds.resize(i);
        keys.resize(i);
        break;
      }
    }
    reading.rounds.push_back(std::move(round));
    keys.push_back(std::move(key));
    start = stop + 1;
  }
  return reading;
}

}  // namespace zav::storage
