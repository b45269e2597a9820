#include "publish/bracket.h"

#include <map>
#include <tuple>

#include "publish/tournament_view.h"

namespace zav::publish {

namespace {

using Key = std::tuple<std::string, std::string, std::string, std::string>;

Key KeyOf(const storage::HistoryPlayer& p) { return {p.lastName, p.firstName, p.age, p.club}; }

// A column of the drawing: the round, its pairs in drawing order, and for
// each the pair of the column before between which it is drawn (joined).
struct Column {
  const storage::HistoryRound* round;
  std::vector<int> order;  // match places, top to bottom
};

// Where a cell sits in its segment's grid: column, first row (0 for the
// first pair) and the rows it spans.
std::string Place(std::size_t column, int row, int span) {
  return "grid-column: " + std::to_string(column + 1) + "; grid-row: " + std::to_string(row + 2) + " / span " +
         std::to_string(span);
}

void WritePair(Html& h, const storage::HistoryRound& r, const storage::HistoryMatch& m, bool joined,
               const std::string& place) {
  const int winner = MatchWinner(m);
  h.Raw("<div class=\"slot").Raw(joined ? " joined" : "").Raw("\" style=\"").Raw(place)
      .Raw("\"><div class=\"pair\">");
  const storage::HistoryPlayer* players[2] = {&r.players[m.player1], &r.players[m.player2]};
  for (int side = 0; side < 2; ++side) {
    h.Raw(winner == side ? "<div class=\"won\">" : "<div>");
    h.Element("span", FullName(*players[side]));
    h.Raw("</div>");
  }
  const std::string sets = SetsText(m);
  h.Raw("<div class=\"sets\">").Text(sets.empty() ? "à jouer" : sets).Raw("</div>");
  h.Raw("</div></div>\n");
}

// Columns [first, last) of `columns` as one grid: the first column's pairs
// one a row, each later pair over the rows of the two it comes from.
void WriteSegment(Html& h, std::vector<Column>& columns, std::size_t first, std::size_t last,
                  const std::string& winner) {
  // Rows: from the last column back, each pair's feeders put side by side.
  std::vector<std::vector<int>> spans(last - first);
  for (std::size_t k = last - 1; k > first; --k) {
    const auto feeders = Feeders(*columns[k - 1].round, *columns[k].round);
    std::vector<int> order;
    for (const int pair : columns[k].order) {
      order.push_back(feeders[static_cast<std::size_t>(pair)].first);
      order.push_back(feeders[static_cast<std::size_t>(pair)].second);
    }
    columns[k - 1].order = order;
  }
  const int rows = static_cast<int>(columns[first].order.size());
  const bool crowned = !winner.empty() && last == columns.size();
  h.Raw("<div class=\"segment\" style=\"grid-template-rows: auto repeat(")
      .Raw(std::to_string(rows) + ", 1fr)\">\n");
  for (std::size_t k = first; k < last; ++k) {
    const Column& col = columns[k];
    const int span = rows / static_cast<int>(col.order.size());
    h.Raw("<div class=\"round-title\" style=\"grid-column: ").Raw(std::to_string(k - first + 1))
        .Raw("; grid-row: 1\">").Text(RoundName(col.round->closed)).Raw("</div>\n");
    for (std::size_t i = 0; i < col.order.size(); ++i)
      WritePair(h, *col.round, col.round->matches[static_cast<std::size_t>(col.order[i])], k > first,
                Place(k - first, static_cast<int>(i) * span, span));
  }
  if (crowned) {
    const std::size_t column = last - first;
    const bool joined = columns[last - 1].order.size() == 1;
    h.Raw("<div class=\"round-title\" style=\"grid-column: ").Raw(std::to_string(column + 1))
        .Raw("; grid-row: 1\">Vainqueur</div>\n");
    h.Raw(joined ? "<div class=\"slot winner final\" style=\"" : "<div class=\"slot winner\" style=\"")
        .Raw(Place(column, 0, rows)).Raw("\"><div class=\"pair\"><div>").Text(winner).Raw("</div></div></div>\n");
  }
  h.Raw("</div>\n");
}

// True when every pair of `next` sits between two pairs of `previous` and
// every pair of `previous` is used once.
bool FormsTree(const storage::HistoryRound& previous, const storage::HistoryRound& next) {
  if (previous.matches.size() != 2 * next.matches.size() || next.matches.empty()) return false;
  std::vector<int> used(previous.matches.size(), 0);
  for (const auto& [a, b] : Feeders(previous, next)) {
    if (a < 0) return false;
    if (++used[static_cast<std::size_t>(a)] > 1 || ++used[static_cast<std::size_t>(b)] > 1) return false;
  }
  return true;
}

}  // namespace

std::vector<std::pair<int, int>> Feeders(const storage::HistoryRound& previous, const storage::HistoryRound& next) {
  // Each player of the round before, by the pairs he played in.
  std::multimap<Key, int> pairOf;
  for (std::size_t i = 0; i < previous.matches.size(); ++i) {
    const auto& m = previous.matches[i];
    pairOf.emplace(KeyOf(previous.players[m.player1]), static_cast<int>(i));
    pairOf.emplace(KeyOf(previous.players[m.player2]), static_cast<int>(i));
  }
  auto only = [&](const storage::HistoryPlayer& p) {
    const auto [from, to] = pairOf.equal_range(KeyOf(p));
    return from != to && std::next(from) == to ? from->second : -1;
  };
  std::vector<std::pair<int, int>> feeders;
  for (const auto& m : next.matches) {
    const int a = only(next.players[m.player1]), b = only(next.players[m.player2]);
    if (a < 0 || b < 0 || a == b) feeders.emplace_back(-1, -1);
    else feeders.emplace_back(std::min(a, b), std::max(a, b));
  }
  return feeders;
}

void WriteBracket(Html& h, const std::vector<const storage::HistoryRound*>& rounds, const std::string& winner) {
  std::vector<Column> columns;
  for (const storage::HistoryRound* r : rounds) {
    if (r->matches.empty()) continue;
    Column c{r, {}};
    for (std::size_t i = 0; i < r->matches.size(); ++i) c.order.push_back(static_cast<int>(i));
    columns.push_back(c);
  }
  if (columns.empty()) return;
  h.Raw("<div class=\"bracket\">\n");
  std::size_t first = 0;
  for (std::size_t k = 1; k <= columns.size(); ++k) {
    if (k == columns.size() || !FormsTree(*columns[k - 1].round, *columns[k].round)) {
      WriteSegment(h, columns, first, k, winner);
      first = k;
    }
  }
  h.Raw("</div>\n");
}

}  // namespace zav::publish
