/*
 * Builds three tables in memory, each as one string, from the same tournament view. Each table
 * starts with the byte-order mark, then adds its header and data through Row, which passes every
 * cell to CsvField, so quoting is decided in one place. Rows follow the order of the view's
 * categories, rounds and rankings.
 */
#include "publish/csv.h"

#include <initializer_list>

namespace zav::publish {

namespace {

using storage::HistoryMatch;
using storage::HistoryRound;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Row(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (const std::string_view f : fields) {
    if (!first) out += ';';
    out += CsvField(f);
    first = false;
  }
  out += "\r\n";
}

std::string PoolText(const HistoryRound& r, int pool) {
  // Empty outside a pool stage, without pools or for pool 0: the column stays in the row but
  // blank.
  return r.closed == core::kPools && r.poolCount > 0 && pool > 0 ? std::to_string(pool) : std::string();
}

void MatchRows(std::string& out, const CategoryView& c, const HistoryRound& r) {
  for (const HistoryMatch& m : r.matches) {
    std::string sets[5];
    for (std::size_t k = 0; k < 5; ++k) {
      // The first pair with equal scores ends the list: 11-7, 9-11, 0-0 fills two columns and
      // leaves three empty.
      if (m.sets[k][0] == m.sets[k][1]) break;
      sets[k] = std::to_string(m.sets[k][0]) + "-" + std::to_string(m.sets[k][1]);
    }
    const int winner = MatchWinner(m);
    const std::string a = FullName(r.players[m.player1]), b = FullName(r.players[m.player2]);
    // Row takes views; the temporary strings made here live until the call ends, and Row has
    // copied them by then.
    Row(out, {c.name, RoundName(r.closed), PoolText(r, m.pool), a, b, sets[0], sets[1], sets[2], sets[3], sets[4],
              winner < 0 ? std::string() : winner == 0 ? a : b});
  }
}

}  // namespace

std::string CsvField(std::string_view field) {
  // A comma also forces quotes, although the separator is a semicolon.
  const bool quoted = field.find_first_of(";\"\r\n,") != std::string_view::npos ||
                      (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quoted) return std::string(field);
  std::string out = "\"";
  for (const char ch : field) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
  return out;
}

std::string PlayersCsv(const TournamentView& view) {
  std::string out(kByteOrderMark);
  Row(out, {"catégorie", "nom", "prénom", "âge", "club"});
  for (const CategoryView& c : view.categories)
    for (const auto& p : c.players) Row(out, {c.name, p.lastName, p.firstName, p.age, p.club});
  return out;
}

std::string MatchesCsv(const TournamentView& view) {
  std::string out(kByteOrderMark);
  Row(out, {"catégorie", "tour", "poule", "joueur 1", "joueur 2", "set 1", "set 2", "set 3", "set 4", "set 5",
            "vainqueur"});
  for (const CategoryView& c : view.categories) {
    for (const HistoryRound& r : c.rounds) MatchRows(out, c, r);
    if (c.current) MatchRows(out, c, *c.current);
  }
  return out;
}

std::string StandingsCsv(const TournamentView& view) {
  std::string out(kByteOrderMark);
  Row(out, {"catégorie", "tour", "poule", "rang", "joueur", "points", "sets", "score"});
  for (const CategoryView& c : view.categories) {
    for (const HistoryRound& r : c.rounds) {
      if (r.closed != core::kPools) continue;
      const int pools = r.poolCount;
      // With 3 pools this runs for 1 to 3; with none it runs once for 0, and the filter below lets
      // every player through.
      for (int pool = pools > 0 ? 1 : 0; pool <= pools; ++pool) {
        int rank = 0;
        for (const std::size_t i : r.ranking) {
          const auto& p = r.players[i];
          if (pools > 0 && p.pool != pool) continue;
          Row(out, {c.name, RoundName(r.closed), PoolText(r, pool), std::to_string(++rank), FullName(p),
                    std::to_string(p.points), std::to_string(p.sets), std::to_string(p.score)});
        }
      }
    }
  }
  return out;
}

}  // namespace zav::publish
