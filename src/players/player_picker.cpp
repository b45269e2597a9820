#include "players/player_picker.h"

#include "players/player_line.h"
#include "tui/help_topics.h"
#include "tui/pick_list.h"
#include "tui/screen_layer.h"
#include "tui/status_numbers.h"
#include "tui/title_numbers.h"

namespace zav::players {

using namespace tui;

namespace {

constexpr int kNameColumn = 44;

using PlayerList = PickList<core::PlayerRecord>;

void Choose(PlayerList& list, core::PlayerRecord* item) {
  list.result = item;
  list.done = true;
}

}  // namespace

core::PlayerRecord* PickPlayer(core::CategoryRecord& category) {
  // Opening on an empty list would leave no current player.
  if (category.registeredCount == 0 || category.firstPlayer == nullptr) return nullptr;

  PlayerList list;
  list.config = {.visibleLines = 21,
                 .topRow = 2,
                 .barColumn = 43,
                 .barWidth = 33,
                 .scrollBarColumn = 77,
                 .listLeft = 42,
                 .listRight = 76,
                 .tabMoves = true,
                 .helpKeys = true,
                 .helpTopic = tui::topic::kPlayerPicker,
                 .statusLine = tui::kPlayerPickerStatus,
                 .title = tui::kPlayerSelectionTitle,
                 .colours = StandardPickColours()};
  list.on.first = [&category] { return category.firstPlayer; };
  list.on.last = [&category] { return category.lastPlayer; };
  list.on.next = [](core::PlayerRecord* item) { return item->next; };
  list.on.previous = [](core::PlayerRecord* item) { return item->prev; };
  list.on.drawLine = [](int row, core::PlayerRecord* item) { DrawPlayerLine(kNameColumn, row, item); };
  list.on.enter = [](PlayerList& l) { Choose(l, CurrentItem(l)); };
  list.on.click = [](PlayerList& l, int row) { Choose(l, LineItem(l, row)); };
  list.on.escape = [](PlayerList& l) { Choose(l, nullptr); };
  // The panel under the picker already shows the first players: nothing
  // is drawn at opening but the bar.

  // The records are the category's own; the list only hands them back.
  return RunPickList(list, category.registeredCount);
}

}  // namespace zav::players
