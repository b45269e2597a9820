/*
 * Renders a tournament view as whole HTML pages, each built in its own Html object and returned as
 * a string, with no state kept between calls. The category and hall pages share MatchTable, which
 * splits a round's matches by whether MatchWinner finds a winner. Pool stages become rankings and
 * match tables, while consecutive knockout rounds are gathered and handed to WriteBracket. In the
 * filtering helpers a pool number of 0 means no filter, which lets one loop serve rounds with and
 * without pools.
 */
#include "publish/pages.h"

#include <cstdio>

#include "publish/bracket.h"

namespace zav::publish {

namespace {

using storage::HistoryMatch;
using storage::HistoryPlayer;
using storage::HistoryRound;

constexpr int kPoolStage = core::kPools;

std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The players of `round` in ranking order, those of `pool` only when it is
// not 0.
std::vector<std::size_t> Ranked(const HistoryRound& round, int pool) {
  // Holds places in round.players, not ranks; a rank is the position in this list plus one.
  std::vector<std::size_t> ranked;
  for (const std::size_t i : round.ranking)
    if (pool == 0 || round.players[i].pool == pool) ranked.push_back(i);
  return ranked;
}

void RankingTable(Html& h, const HistoryRound& round, int pool) {
  const std::vector<std::size_t> ranked = Ranked(round, pool);
  if (ranked.empty()) return;
  h.Raw("<table class=\"ranking\">\n<thead><tr><th class=\"n\">Rang</th><th>Joueur</th><th>Club</th>"
        "<th class=\"n\">Joués</th><th class=\"n\">Points</th><th class=\"n\">Sets</th><th class=\"n\">Score</th>"
        "</tr></thead>\n<tbody>\n");
  // Counted over the filtered list, so each pool starts again at 1: players 2nd and 5th overall
  // who are the first two of their pool show as 1 and 2.
  int rank = 0;
  for (const std::size_t i : ranked) {
    const HistoryPlayer& p = round.players[i];
    // The mark follows the player's selected flag, not the rank, so it need not stop at a fixed
    // place in the table.
    h.Raw(p.selected ? "<tr class=\"won\">" : "<tr>");
    h.Element("td", std::to_string(++rank), "class=\"n\"").Element("td", FullName(p), "class=\"player\"");
    h.Element("td", p.club).Element("td", std::to_string(p.played), "class=\"n\"");
    h.Element("td", std::to_string(p.points), "class=\"n\"").Element("td", std::to_string(p.sets), "class=\"n\"");
    h.Element("td", std::to_string(p.score), "class=\"n\"").Raw("</tr>\n");
  }
  h.Raw("</tbody>\n</table>\n");
}

// The matches of `round` (of `pool` only when it is not 0) with a result
// when `played`, or without one.
// A round's pool column shows where the table is not a pool's own.
void MatchTable(Html& h, const HistoryRound& round, int pool, bool played) {
  std::vector<const HistoryMatch*> matches;
  // MatchWinner is negative while a match has no winner, so one call with played false and one
  // with true share out the round's matches without overlap.
  for (const HistoryMatch& m : round.matches)
    if ((pool == 0 || m.pool == pool) && (MatchWinner(m) >= 0) == played) matches.push_back(&m);
  if (matches.empty()) {
    h.Element("p", "Aucun match.", "class=\"note\"");
    return;
  }
  // Left out when a single pool was asked for, since the caller's heading already names it, and in
  // rounds without pools.
  const bool poolColumn = pool == 0 && round.closed == kPoolStage && round.poolCount > 0;
  h.Raw("<table class=\"matches\">\n<thead><tr>");
  if (poolColumn) h.Raw("<th class=\"n\">Poule</th>");
  h.Raw("<th>Joueur 1</th><th>Joueur 2</th>");
  if (played) h.Raw("<th class=\"n\">Set 1</th><th class=\"n\">Set 2</th><th class=\"n\">Set 3</th>"
                    "<th class=\"n\">Set 4</th><th class=\"n\">Set 5</th><th>Vainqueur</th>");
  h.Raw("</tr></thead>\n<tbody>\n");
  for (const HistoryMatch* m : matches) {
    const HistoryPlayer& a = round.players[m->player1];
    const HistoryPlayer& b = round.players[m->player2];
    const int winner = MatchWinner(*m);
    h.Raw("<tr>");
    if (poolColumn) h.Element("td", std::to_string(m->pool), "class=\"n\"");
    h.Element("td", FullName(a), winner == 0 ? "class=\"won\"" : "");
    h.Element("td", FullName(b), winner == 1 ? "class=\"won\"" : "");
    if (played) {
      // Once a set has equal scores, over stays true for the sets after it. With 11-8, 7-11, 0-0
      // the first two cells are filled and the rest are written empty, which keeps the winner
      // under its own heading.
      bool over = false;
      for (const auto& set : m->sets) {
        over = over || set[0] == set[1];
        h.Element("td", over ? "" : std::to_string(set[0]) + "-" + std::to_string(set[1]), "class=\"n\"");
      }
      // winner is 0 or 1 here, because the filter above kept only matches that have one.
      h.Element("td", FullName(winner == 0 ? a : b));
    }
    h.Raw("</tr>\n");
  }
  h.Raw("</tbody>\n</table>\n");
}

// The pools of a pool-stage round: ranking then matches, pool by pool.
void PoolRound(Html& h, const HistoryRound& round) {
  const int pools = round.poolCount;
  // With 4 pools the loop runs from 1 to 4. Without pools it runs once with 0, so the whole round
  // makes one ranking and one match table.
  for (int pool = pools > 0 ? 1 : 0; pool <= pools; ++pool) {
    if (pools > 0) {
      bool any = false;
      // A pool number that no player has is skipped whole, so that no heading stands above an
      // empty section.
      for (const HistoryPlayer& p : round.players) any = any || p.pool == pool;
      if (!any) continue;
      h.Element("h3", "Poule n° " + std::to_string(pool));
    }
    RankingTable(h, round, pool);
    MatchTable(h, round, pool, true);
  }
}

void PlayersTable(Html& h, const CategoryView& c) {
  h.Element("h2", "Joueurs (" + std::to_string(c.players.size()) + ")");
  if (c.players.empty()) {
    h.Element("p", "Aucun joueur inscrit.", "class=\"note\"");
    return;
  }
  h.Raw("<table class=\"players\">\n<thead><tr><th>Nom</th><th>Prénom</th><th class=\"n\">Âge</th><th>Club</th>"
        "<th>En course</th></tr></thead>\n<tbody>\n");
  for (const HistoryPlayer& p : c.players) {
    h.Raw("<tr>").Element("td", p.lastName).Element("td", p.firstName).Element("td", p.age, "class=\"n\"");
    h.Element("td", p.club).Element("td", p.selected ? "oui" : "").Raw("</tr>\n");
  }
  h.Raw("</tbody>\n</table>\n");
}

void CurrentRound(Html& h, const CategoryView& c) {
  if (!c.current) return;
  const HistoryRound& r = *c.current;
  h.Element("h2", "Tour en cours : " + RoundName(r.closed));
  // Stops here without matches, so neither empty match lists nor a provisional ranking follow.
  if (r.matches.empty()) {
    h.Element("p", "Les matches de ce tour ne sont pas encore créés.", "class=\"note\"");
    return;
  }
  h.Element("h3", "Matches à jouer");
  MatchTable(h, r, 0, false);
  h.Element("h3", "Matches joués");
  MatchTable(h, r, 0, true);
  if (r.closed == kPoolStage) {
    h.Element("h3", "Classement provisoire");
    for (int pool = r.poolCount > 0 ? 1 : 0; pool <= r.poolCount; ++pool) {
      // RankingTable writes nothing for an empty pool; the same test here keeps the pool's label
      // from standing alone.
      if (r.poolCount > 0 && !Ranked(r, pool).empty()) h.Element("p", "Poule n° " + std::to_string(pool));
      RankingTable(h, r, pool);
    }
  }
}

void Navigation(Html& h) { h.Raw("<nav><a href=\"index.html\">Catégories</a> · <a href=\"hall.html\">Salle</a></nav>\n"); }

}  // namespace

std::string CategoryPageName(int number) {
  // The index links, the exported files and the removal of stale pages all take the name from
  // here, so they agree: 3 gives categorie-03.html in each.
  char name[32];
  std::snprintf(name, sizeof name, "categorie-%02d.html", number);
  return name;
}

std::string IndexPage(const TournamentView& view, const PageOptions& options) {
  Html h;
  BeginPage(h, "Tournoi : catégories", options);
  Navigation(h);
  h.Element("h1", "Catégories du tournoi");
  if (view.categories.empty()) h.Element("p", "Aucune catégorie.", "class=\"note\"");
  else {
    h.Raw("<table class=\"categories\">\n<thead><tr><th class=\"n\">N°</th><th>Catégorie</th><th>Situation</th>"
          "<th class=\"n\">Joueurs</th><th>Vainqueur</th></tr></thead>\n<tbody>\n");
    for (const CategoryView& c : view.categories) {
      h.Raw("<tr>").Element("td", std::to_string(c.number), "class=\"n\"");
      // The category's name goes through Text, while the link can be Raw because CategoryPageName
      // yields only fixed text and a number.
      h.Raw("<td><a href=\"").Raw(CategoryPageName(c.number)).Raw("\">").Text(c.name).Raw("</a></td>");
      h.Element("td", RoundName(c.situation)).Element("td", std::to_string(c.players.size()), "class=\"n\"");
      h.Element("td", c.winner).Raw("</tr>\n");
    }
    h.Raw("</tbody>\n</table>\n");
  }
  EndPage(h);
  return h.str();
}

std::string CategoryPage(const CategoryView& c, const PageOptions& options) {
  Html h;
  BeginPage(h, "Catégorie " + c.name, options);
  Navigation(h);
  h.Element("h1", c.name);
  h.Raw("<p>Situation : ").Text(RoundName(c.situation));
  if (!c.winner.empty()) h.Raw(" — vainqueur : <strong>").Text(c.winner).Raw("</strong>");
  h.Raw("</p>\n");
  PlayersTable(h, c);

  // The closed rounds in order; a run of knockout rounds (with the round
  // being played when it is one) is one bracket.
  std::vector<const HistoryRound*> knockout;
  // Draws the rounds gathered so far and empties the list, so that the next run starts a new
  // bracket. The winner is passed only for the last run, since an earlier one was followed by
  // another stage.
  auto flush = [&](bool last) {
    if (knockout.empty()) return;
    h.Element("h2", "Tableau final");
    WriteBracket(h, knockout, last ? c.winner : std::string());
    knockout.clear();
  };
  for (const HistoryRound& r : c.rounds) {
    if (r.closed == kPoolStage) {
      // Drawn before the pool stage's heading, which keeps the page in playing order and stops two
      // knockout runs from merging across it.
      flush(false);
      h.Element("h2", RoundName(r.closed) + " (" + Count(r.players.size(), "joueur", "joueurs") + ")");
      PoolRound(h, r);
    } else {
      knockout.push_back(&r);
    }
  }
  // A current round without matches is left out: if it were alone, the bracket's heading would
  // stand above no drawing.
  if (c.current && c.current->closed != kPoolStage && !c.current->matches.empty()) knockout.push_back(&*c.current);
  flush(true);
  if (c.rounds.empty() && !c.current) h.Element("p", "Aucun tour joué.", "class=\"note\"");
  // A knockout round being played that has matches thus appears twice, in the bracket above and in
  // the match lists here.
  CurrentRound(h, c);
  EndPage(h);
  return h.str();
}

std::string HallPage(const TournamentView& view, const PageOptions& options) {
  Html h;
  BeginPage(h, "Tournoi : dans la salle", options, "hall");
  h.Element("h1", "Matches en cours");
  for (const CategoryView& c : view.categories) {
    h.Raw("<section>\n").Element("h2", c.name + " — " + RoundName(c.situation));
    // Tested first, because the branches after it dereference current.
    if (!c.current) {
      h.Element("p", c.winner.empty() ? "Catégorie terminée." : "Vainqueur : " + c.winner);
    } else if (c.current->matches.empty()) {
      h.Element("p", "Matches pas encore créés.", "class=\"note\"");
    } else {
      h.Element("h3", "À jouer");
      MatchTable(h, *c.current, 0, false);
      h.Element("h3", "Joués");
      MatchTable(h, *c.current, 0, true);
    }
    h.Raw("</section>\n");
  }
  EndPage(h);
  return h.str();
}

}  // namespace zav::publish
