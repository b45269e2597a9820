/*
 * Prepares the pick list of players still to place and draws the window around it. The two
 * functions share the row and scroll-bar constants, so that the lines and the scroll marks fall
 * inside the frame.
 */
#include "players/players_to_place.h"

#include "platform/text.h"
#include "players/player_line.h"
#include "tui/drawing.h"
#include "tui/list_window.h"
#include "tui/palette.h"

namespace zav::players {

using namespace zav::platform::literals;

namespace {

// Rows 2 to 22 make 21 lines, which must agree with visibleLines below.
constexpr int kTopRow = 2, kBottomRow = 22;
constexpr int kScrollColumn = 37;

}  // namespace

void ConfigurePlayersToPlace(PlayersToPlaceList& list, const core::PlayerRefList& players, int helpTopic, int statusLine,
                             int title, const tui::PickColours& colours) {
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
  // The callbacks keep this pointer and read head and tail at each call, so they see nodes removed
  // meanwhile. The PlayerRefList must therefore outlive the pick list's use.
  const core::PlayerRefList* refs = &players;
  list.on.first = [refs] { return refs->head; };
  list.on.last = [refs] { return refs->tail; };
  list.on.next = [](core::PlayerRefNode* node) { return node->next; };
  list.on.previous = [](core::PlayerRefNode* node) { return node->prev; };
  // A null node is passed on as a null player, which DrawPlayerLine shows as the placeholder.
  list.on.drawLine = [](int row, core::PlayerRefNode* node) {
    DrawPlayerLine(4, row, node == nullptr ? nullptr : node->player);
  };
}

void DrawPlayersToPlaceWindow(const tui::PickColours& colours) {
  tui::SetColours(colours.line);
  tui::DrawListWindow(0, kTopRow - 1, kBottomRow + 1, true);
  tui::SetColours({colours.line.background, tui::kBoxTitle});
  // Written over the frame's top row, so it follows DrawListWindow.
  tui::WriteAt(10, kTopRow - 1, " Joueurs à répartir "_cp);
  tui::DrawScrollMarks(kScrollColumn, kTopRow, kBottomRow);
}

}  // namespace zav::players
