/*
 * Turns category, player and match records into the text lines of the print file. The two Write
 * functions fix the order of the lines and hand each to a sink, stopping at the first one it
 * refuses; lines already handed over are not taken back. The line builders only return text, and
 * their padded fields keep the columns aligned.
 */
#include "print/report_lines.h"

#include <cstdio>

#include "core/pool_groups.h"
#include "core/score.h"
#include "core/situation_text.h"
#include "platform/text.h"

namespace zav::print {

namespace {

using namespace zav::platform::literals;

constexpr std::string_view kSeparator = "│"_cp;
constexpr int kNameWidth = 31;
constexpr int kMatchNameWidth = 18;

// Only lengthens: a text already wider than the field comes back whole and pushes what follows to
// the right.
std::string Padded(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

std::string Right2(std::int16_t score) {
  const std::string text = core::ScoreText(score);
  // The score text must have at most 2 characters, as the subtraction is unsigned. A score of 7
  // gives a blank and "7".
  return std::string(2 - text.size(), ' ') + text;
}

std::string Left2(std::int16_t score) { return Padded(core::ScoreText(score), 2); }

// The decimal text starts at (8 - length) div 2 in a field of 8 blanks.
// A 16-bit value has at most 6 characters.
std::string Centred8(int value) {
  const std::string text = std::to_string(value);
  std::string field(8, ' ');
  // "12" gets 3 blanks on each side; "125" gets 2 before and 3 after.
  field.replace((8 - text.size()) / 2, text.size(), text);
  return field;
}

// Last name, and the first name's initial when there is one, in 18 cells.
std::string MatchName(const core::PlayerRecord* p) {
  std::string s;
  if (p != nullptr) {
    s = p->lastName.view();
    if (!p->firstName.empty()) {
      s += ' ';
      s += p->firstName.view()[0];
      s += '.';
    }
  }
  // Cut before padding, so the result has exactly 18 cells, all blank for a null player. A last
  // name of 15 letters is the longest that keeps both its initial and the point.
  return Padded(s.substr(0, kMatchNameWidth), kMatchNameWidth);
}

}  // namespace

// The first three letters are part of the format: PrintFileLine recognises the credit line by them
// and starts a new page at each one after the first.
std::string CreditLine() { return std::string("ZAV Version 1.20 : Zavelmatch, par Vormo Software"_cp); }

std::string DateLine(const platform::SystemDate& date) {
  char buf[16];
  // The remainders hold the fields to 2, 2 and 4 digits, so the 11 characters, as in
  // "05-03-2024.", fit the buffer.
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d.", date.day % 100, date.month % 100, date.year % 10000);
  return buf;
}

std::string CategoryLine(const core::CategoryRecord& c) {
  return std::string("--- Catégorie : "_cp) + std::string(c.name.view()) + ".";
}

std::string SituationLine(core::Situation s) { return "--- Situation : " + core::SituationName(s) + "."; }

std::string NameField(const core::PlayerRecord& p) {
  return Padded(std::string(p.lastName.view()) + " " + std::string(p.firstName.view()), kNameWidth);
}

std::string PlayerLine(const core::PlayerRecord& p) {
  std::string line = NameField(p);
  if (!p.age.empty()) {
    const std::string_view age = p.age.view();
    line += " - ";
    // A one-digit age is set to the right, keeping the club column in place.
    if (age.size() < 2) line += ' ';
    line += age;
    line += " ans";
  }
  if (!p.club.empty()) {
    // Nine blanks stand in for a missing age, the length of " - 12 ans".
    if (p.age.empty()) line.append(9, ' ');
    line += " - Club : ";
    line += p.club.view();
  }
  return line;
}

std::string MatchLine(const core::MatchRecord& m) {
  std::string line = MatchName(m.player1) + " - " + MatchName(m.player2) + " : ";
  for (int k = 0; k < core::kSetsPerMatch; ++k) {
    const core::SetScore& set = m.setScores[k];
    // Equal scores end the match line, so later sets are not looked at. Sets of 6-3, 4-6 and 0-0
    // print the first two, with one separator between them.
    if (set.score1 == set.score2) break;  // not played
    if (k > 0) line += kSeparator;
    line += Right2(set.score1) + "-" + Left2(set.score2);
  }
  return line;
}

std::string RankingLine(const core::PlayerRecord& p, bool withPool) {
  std::string line = NameField(p);
  // The extra blank puts the first separator after 32 cells instead of 31. The two column headings
  // in WriteRoundReport are separate texts, so a change of width here has to be made there too.
  if (withPool) line += " " + std::string(kSeparator) + Centred8(p.pool);
  for (int value : {int{p.points}, int{p.sets}, int{p.score}}) line += std::string(kSeparator) + Centred8(value);
  return line;
}

bool WriteHeading(const core::CategoryRecord& c, const platform::SystemDate& date, const LineSink& sink) {
  return sink(CreditLine()) && sink(DateLine(date)) && sink(CategoryLine(c));
}

bool WriteRoundReport(core::CategoryRecord& c, const core::PlayerRefNode* ranking, const LineSink& sink) {
  // A category at the pool stage but not yet divided has no pools to group by, and its players are
  // listed like those of other stages.
  const bool pools = c.situation == core::kPools && c.poolCount > 0;
  core::PoolGroups groups;
  if (pools && !groups.Build(c)) return false;  // error 1001 already reported, nothing written
  const std::string hyphens(73, '-');
  if (!(sink("") && sink(hyphens) && sink(SituationLine(c.situation)) && sink(hyphens) &&
        sink("") && sink("--- Joueurs en lice :")))
    return false;

  if (pools) {
    // A 32-bit counter, so that the largest count, 65535, still ends the loop.
    for (std::uint32_t pool = 1; pool <= c.poolCount; ++pool) {
      if (!sink(std::string("- Poule n° "_cp) + std::to_string(pool) + " :")) return false;
      for (const core::PlayerRecord* p : groups.Players(pool))
        if (!sink(PlayerLine(*p))) return false;
    }
  } else {
    for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next)
      if (p->inRunning != 0 && !sink(PlayerLine(*p))) return false;
  }

  // All the matches of the category follow in list order, not grouped by pool.
  if (!(sink("") && sink("--- Résultats des matches :"_cp))) return false;
  for (const core::MatchRecord* m = c.firstMatch; m != nullptr; m = m->next)
    if (!sink(MatchLine(*m))) return false;

  // Outside the pool stage the report ends with the results, and the ranking passed in is not
  // used.
  if (c.situation != core::kPools) return true;
  const bool withPool = c.poolCount > 0;
  if (!(sink("") && sink("--- Classement des joueurs :") &&
        sink(withPool ? "                                  Poule    Points    Sets    Score"
                      : "                                 Points    Sets    Score")))
    return false;
  // The ranking is printed in the order given, without sorting; a null one leaves just the
  // headings.
  for (const core::PlayerRefNode* n = ranking; n != nullptr; n = n->next)
    if (!sink(RankingLine(*n->player, withPool))) return false;
  return true;
}

}  // namespace zav::print
