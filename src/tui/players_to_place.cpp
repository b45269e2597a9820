/*
 * Binds a pick list to a linked list of player references and draws the window around it. The list
 * walks the nodes through the callbacks set here, so it holds no copy of the players. Window and
 * list are set up separately and must agree on the rows and the scroll column.
 */
#include "tui/players_to_place.h"

#include "platform/text.h"
#include "tui/drawing.h"
#include "tui/list_window.h"
#include "tui/player_line.h"

namespace zav::tui {

using namespace zav::platform::literals;

namespace {

// Both rows are inside the frame: 22 - 2 + 1 gives the 21 visible lines, and the frame lies on
// rows 1 and 23.
constexpr int kTopRow = 2, kBottomRow = 22;
constexpr int kScrollColumn = 37;

// Valid because the callbacks below hand out PlayerRefNode pointers; null stays null.
core::PlayerRefNode* AsNode(PickItem item) {
  return const_cast<core::PlayerRefNode*>(static_cast<const core::PlayerRefNode*>(item));
}

}  // namespace

void ConfigurePlayersToPlace(PickList& list, const core::PlayerRefList& players, int helpTopic, int statusLine,
                             int title, const PickColours& colours) {
  list.config = {.visibleLines = 21,
                 .topRow = kTopRow,
                 .barColumn = 3,
                 .barWidth = 33,
                 .scrollBarColumn = kScrollColumn,
                 .listLeft = 2,
                 .listRight = 36,
                 .tabMoves = false,
                 .helpKeys = true,
                 .helpTopic = helpTopic,
                 .statusLine = statusLine,
                 .title = title,
                 .colours = colours};
  // The callbacks keep this address, so `players` must outlive their use; a changed head or tail
  // is seen at the next call.
  const core::PlayerRefList* refs = &players;
  list.on.first = [refs]() -> PickItem { return refs->head; };
  list.on.last = [refs]() -> PickItem { return refs->tail; };
  list.on.next = [](PickItem item) -> PickItem { return AsNode(item)->next; };
  list.on.previous = [](PickItem item) -> PickItem { return AsNode(item)->prev; };
  list.on.drawLine = [](int row, PickItem item) {
    // The null test comes before the node is read; a null item draws the placeholder.
    DrawPlayerLine(4, row, item == nullptr ? nullptr : AsNode(item)->player);
  };
}

void DrawPlayersToPlaceWindow(const PickColours& colours) {
  SetColours(colours.line);
  DrawListWindow(0, kTopRow - 1, kBottomRow + 1, true);
  SetColours({colours.line.background, 15});
  WriteAt(10, kTopRow - 1, " Joueurs à répartir "_cp);
  DrawScrollMarks(kScrollColumn, kTopRow, kBottomRow);
}

core::PlayerRefNode* CurrentPlayerNode(const PickList& list) { return AsNode(CurrentItem(list)); }

}  // namespace zav::tui
