/*
 * Divides a category into pools by hand: it checks that this can be done, asks for the number of
 * pools, resets the former division, then has the players placed one at a time. DividePools builds
 * the list of players and hands it to DistributionScreen, which owns it from then on. The list's
 * callbacks receive only the pick list, so the category, the remaining players and the abandon
 * flag are shared through one file-level state.
 */
#include "players/pool_division.h"

#include "core/category_table.h"
#include "core/match_creation.h"
#include "core/ref_list.h"
#include "players/players_to_place.h"
#include "players/pool_contents.h"
#include "players/pool_count_dialog.h"
#include "players/pool_number_dialog.h"
#include "tui/drawing.h"
#include "tui/help_topics.h"
#include "tui/list_window.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"
#include "tui/pick_list.h"
#include "tui/status_numbers.h"
#include "tui/title_numbers.h"

namespace zav::players {
namespace {

using PickList = PlayersToPlaceList;

constexpr int kHelpTopic = tui::topic::kPlayersToDistribute;
constexpr int kTopRow = 2, kBottomRow = 22;

struct Distribution {
  int category = 1;
  core::PlayerRefList players;
  bool abandoned = false;
};

Distribution distribution;

void DrawRightWindow() {
  tui::SetColours({PoolWindowBackground(), PoolWindowForeground()});
  // The frame spans rows 1 to 23, the same rows ShowPoolContents draws on.
  tui::DrawListWindow(kPoolWindowColumn, kTopRow - 1, kBottomRow + 1, false);
  ShowPoolContents(distribution.category, 1);
}

void PlaceCurrentPlayer(PickList& list) {
  core::PlayerRefNode* node = tui::CurrentItem(list);
  const std::uint16_t pool = PoolNumberDialog(*node->player, distribution.category);
  // The player keeps the former pool and stays in the list, to be chosen again later.
  if (pool == 0) return;
  node->player->pool = pool;
  core::RemoveRefNode(distribution.players.head, distribution.players.tail, node);
  // The removal is given only the head, the tail and the node, so the pick list's own count has to
  // be lowered here.
  --list.count;
  ShowPoolContents(distribution.category, pool);
  // Back to the head of the list, or closed once it is empty.
  tui::ReloadPickList(list);
}

void Escape(PickList& list) {
  if (!tui::MessageBox(tui::kAbandonDistributionBox)) return;
  distribution.abandoned = true;
  list.done = true;
}

}  // namespace

bool DistributionScreen(int category, core::PlayerRefList players, std::uint16_t count) {
  // Starts from a fresh state, or an abandon of an earlier screen would still count.
  distribution = Distribution{};
  distribution.category = category;
  distribution.players = players;
  if (count == 0 || players.head == nullptr) {
    if (players.head != nullptr) core::FreeRefList(players.head);
    return false;
  }

  PickList list;
  ConfigurePlayersToPlace(list, distribution.players, kHelpTopic, tui::kPlayersToDistributeStatus, tui::kPoolDistributionTitle,
                               tui::StandardPickColours());
  list.on.enter = PlaceCurrentPlayer;
  // The row is selected first because placing works on the current item.
  list.on.click = [](PickList& l, int row) {
    tui::SelectPickRow(l, row);
    PlaceCurrentPlayer(l);
  };
  list.on.escape = Escape;
  list.on.drawFrame = [](PickList& l) {
    DrawPlayersToPlaceWindow(l.config.colours);
    DrawRightWindow();
    tui::RedrawPickLines(l);
  };
  tui::RunPickList(list, count);

  // The head is read from the shared state, not from the parameter: placing the first player moves
  // it, and the parameter would still point at the removed node.
  if (distribution.players.head != nullptr) core::FreeRefList(distribution.players.head);
  distribution.players = {};
  return !distribution.abandoned;
}

bool DividePools(int category) {
  core::CategoryRecord& c = core::Category(category);
  if (c.situation != core::kPools || c.registeredCount == 0) return false;
  if (c.poolCount > 0 && !tui::MessageBox(tui::kAlreadyDividedBox)) return false;
  if (c.matchCount > 0 && !tui::MessageBox(tui::kDivisionErasesMatchesBox)) return false;
  const std::uint16_t pools = PoolCountDialog(category);
  // Nothing has been changed up to here, so a refusal or a cancel leaves the category as it was.
  if (pools == 0) return false;

  core::StartDivision(c, pools);
  core::PlayerRefList players;
  bool failed = false;
  const std::uint16_t count = core::BuildRefList(core::kInRunningInListOrder, 0, c, players.head, players.tail, failed);
  if (failed || count == 0) {
    // Error 1001 already shown; the resets stay, as after an abandon.
    if (players.head != nullptr) core::FreeRefList(players.head);
    return false;
  }
  return DistributionScreen(category, players, count);
}

}  // namespace zav::players
