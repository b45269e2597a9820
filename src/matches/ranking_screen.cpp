/*
 * Ranks a category's players in the running and shows them in a scrolling list, to look at or to
 * tick those who go through. BuildRanking recomputes the results before it lists the players, then
 * RankingScreen runs a pick list over the linked nodes. The ticks are the nodes' own marks, so the
 * caller finds the selection in the list it passed; the local Selection holds only the count, the
 * target and the outcome.
 */
#include "matches/ranking_screen.h"

#include <string>
#include <string_view>

#include "core/category_table.h"
#include "core/pool_ties.h"
#include "core/ref_list.h"
#include "core/results.h"
#include "matches/list_lines.h"
#include "platform/text.h"
#include "settings/settings.h"
#include "tui/drawing.h"
#include "tui/help_topics.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"
#include "tui/palette.h"
#include "tui/pick_list.h"
#include "tui/screen_layer.h"
#include "tui/status_numbers.h"
#include "tui/title_numbers.h"

namespace zav::matches {
namespace {

using namespace zav::platform::literals;
using PickList = tui::PickList<core::PlayerRefNode>;
using tui::WriteAt;

constexpr int kMarkColumn = 3, kLastNameColumn = 8, kFirstNameColumn = 24;
constexpr int kPoolColumn = 43;
constexpr int kCounterColumns[] = {50, 57, 64, 71};  // Joué, Points, Sets, Score
// Cells 45 to 49 of the bottom border; the footer text, written from column 21, has its 0 in the
// last of them.
constexpr int kSelectedColumn = 45, kSelectedWidth = 5;
constexpr std::uint8_t kSpace = 32;

// `selected` must equal the number of nodes whose mark is not 0: RankingScreen counts them at the
// start, and Toggle changes a mark and the count together.
struct Selection {
  const core::CategoryRecord* category = nullptr;
  std::uint16_t target = kNoSelection;
  std::uint16_t selected = 0;
  tui::PickColours colours;
  bool complete = false;  // left with the selection complete (or none asked)
};

// Each field is blanked before it is written, so a shorter text leaves nothing of the former one.
// A null node gives an empty line.
void DrawLine(const Selection& s, int row, const core::PlayerRefNode* node) {
  WriteAt(kMarkColumn, row, " ");
  WriteAt(kLastNameColumn, row, std::string(32, ' '));
  WriteAt(kPoolColumn, row, std::string(6, ' '));
  for (int column : kCounterColumns) WriteAt(column, row, std::string(6, ' '));
  if (node == nullptr) return;
  const core::PlayerRecord& p = *node->player;
  if (node->mark != 0) WriteAt(kMarkColumn, row, "√"_cp);
  WriteAt(kLastNameColumn, row, p.lastName.view());
  WriteAt(kFirstNameColumn, row, p.firstName.view());
  // The pool column stays blank in a knockout round and for a player without a pool.
  if (s.category->situation == core::kPools && p.pool != 0) WriteCentred(kPoolColumn, row, p.pool);
  const int counters[] = {p.played, p.points, p.sets, p.score};
  for (int i = 0; i < 4; ++i) WriteCentred(kCounterColumns[i], row, counters[i]);
}

void WriteSelected(const Selection& s) {
  tui::SetColours({s.colours.line.background, tui::kBoxValue});
  tui::GoTo(kSelectedColumn, kListBottomBorder);
  tui::WriteNumber(s.selected, kSelectedWidth);
}

void DrawFrame(const Selection& s, PickList& list) {
  DrawListFrame({"╔═══╤════════════════════════════════════╤══════╤══════╤══════╤══════╤══════╗"_cp,
                 "║   │                                    │      │      │      │      │      ║"_cp,
                 "║   │                                    │      │      │      │      │      ▒"_cp,
                 "╚═══╧════════════════════════════════════╧══════╧══════╧══════╧══════╧══════╝"_cp},
                s.colours);
  tui::SetColours({s.colours.line.background, tui::kBoxTitle});
  WriteAt(28, 1, " Classement des joueurs "_cp);
  const struct {
    int column;
    std::string_view text;
  } headings[] = {{2, "Sél"_cp}, {22, "Joueur"}, {43, "Poule"}, {51, "Joué"_cp}, {57, "Points"}, {65, "Sets"}, {71, "Score"}};
  for (const auto& h : headings) WriteAt(h.column, 2, h.text);
  if (s.target != kNoSelection) {
    std::string footer(" Joueurs sélectionnés :     0 / "_cp);
    // Target 1 is the mode without a limit, not a count of one, hence the question mark.
    footer += s.target == kAnyNumber ? "?" : std::to_string(s.target);
    WriteAt(21, kListBottomBorder, footer + " ");
    WriteSelected(s);
  }
  tui::RedrawPickLines(list);
}

// Removing a tick is possible at any time, while adding one stops at the target: with 8 of 8
// ticked, a ninth shows the box and changes nothing. kAnyNumber has no such limit.
void Toggle(Selection& s, PickList& list) {
  core::PlayerRefNode* node = tui::CurrentItem(list);  // the caller's node: the screen sets its mark
  if (node == nullptr) return;
  if (node->mark != 0) {
    node->mark = 0;
    --s.selected;
  } else if (s.target != kAnyNumber && s.selected >= s.target) {
    tui::MessageBox(tui::kSelectionFullBox);
    return;
  } else {
    node->mark = 1;
    ++s.selected;
  }
  tui::RedrawPickLine(list, list.currentRow);
  WriteSelected(s);
}

// Recomputes `complete` at each attempt to leave. With 5 ticked of 8 the organizer is asked: yes
// closes the list with `complete` false, which RankingScreen returns, and no keeps it open.
void Leave(Selection& s, PickList& list) {
  s.complete = s.target == kNoSelection || s.target == kAnyNumber || s.selected == s.target;
  if (s.complete) {
    list.done = true;
  } else if (tui::MessageBox(tui::kAbandonSelectionBox)) {
    list.done = true;
  }
}

}  // namespace

std::uint16_t BuildRanking(int category, core::PlayerRefList& list, bool& failed) {
  core::CategoryRecord& c = core::Category(category);
  core::RecomputeResults(c);
  // The question stands last in the condition so that it is asked only where pools exist to rank
  // by.
  const bool byPool = c.situation == core::kPools && c.poolCount > 0 && tui::MessageBox(tui::kRankingByPoolBox);
  const int kind = byPool ? core::kInRunningByPoolRanked : core::kInRunningRanked;
  const std::uint16_t count = core::BuildRefList(kind, 0, c, list.head, list.tail, failed);
  // The rules decide the ties inside each pool; the whole category keeps
  // its ranking order under both.
  if (!failed && byPool && !core::BreakPoolTies(c, settings::Settings.rules, list.head, list.tail)) {
    // Both signals are needed: Select in the passage looks only at the count, FinalStandings only
    // at `failed`.
    failed = true;
    return 0;
  }
  return count;
}

void ShowRanking(int category) {
  // Leaves before BuildRanking, which would recompute the results and might ask its question for
  // an empty ranking.
  if (core::Category(category).inRunningCount == 0) return;
  core::PlayerRefList list;
  bool failed = false;
  const std::uint16_t count = BuildRanking(category, list, failed);
  if (count > 0) RankingScreen(category, count, kNoSelection, list);
  // Tests the head rather than the count, because a failed build returns 0 and can still leave
  // nodes.
  if (list.head != nullptr) core::FreeRefList(list.head);
}

bool RankingScreen(int category, std::uint16_t count, std::uint16_t target, core::PlayerRefList& list) {
  // Nothing to show counts as a completed screen, not as an abandoned selection.
  if (count == 0 || list.head == nullptr) return true;
  Selection s{&core::Category(category), target, 0, tui::StandardPickColours()};
  // Marks already set count as selected, so the count shown agrees.
  for (const core::PlayerRefNode* n = list.head; n != nullptr; n = n->next) s.selected += n->mark != 0 ? 1 : 0;
  const bool selecting = target != kNoSelection;
  PickList pick;
  pick.config = selecting ? WideListConfig(tui::topic::kSelection, tui::kSelectionStatus, tui::kNextRoundTitle)
                          : WideListConfig(tui::topic::kRanking, tui::kRankingEscapeStatus, tui::kRankingTitle);
  // The callbacks refer to `s` and to the caller's list instead of copying them; both outlive the
  // RunPickList call below.
  pick.on.first = [&list] { return list.head; };
  pick.on.last = [&list] { return list.tail; };
  pick.on.next = [](core::PlayerRefNode* node) { return node->next; };
  pick.on.previous = [](core::PlayerRefNode* node) { return node->prev; };
  pick.on.drawLine = [&s](int row, core::PlayerRefNode* node) { DrawLine(s, row, node); };
  pick.on.drawFrame = [&s](PickList& l) { DrawFrame(s, l); };
  pick.on.enter = [&s, selecting](PickList& l) {
    if (selecting) Toggle(s, l);
  };
  pick.on.otherKey = [&s, selecting](PickList& l, const tui::InputEvent& e) {
    // The test on `extended` keeps out a special key that carries the same code as the space bar.
    if (selecting && !e.extended && e.code == kSpace) Toggle(s, l);
  };
  pick.on.click = [&s, selecting](PickList& l, int row) {
    // Without selection a click does not even move the bar.
    if (!selecting) return;
    // Toggle acts on the current item, so the clicked row has to become current first.
    tui::SelectPickRow(l, row);
    Toggle(s, l);
  };
  pick.on.escape = [&s](PickList& l) { Leave(s, l); };
  tui::RunPickList(pick, count);
  return s.complete;
}

}  // namespace zav::matches
