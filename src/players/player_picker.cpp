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

const core::PlayerRecord* AsPlayer(PickItem item) { return static_cast<const core::PlayerRecord*>(item); }

void Choose(PickList& list, PickItem item) {
  list.result = item;
  list.done = true;
}

}  // namespace

core::PlayerRecord* PickPlayer(core::CategoryRecord& category) {
  // Opening on an empty list would leave no current player.
  if (category.registeredCount == 0 || category.firstPlayer == nullptr) return nullptr;

  PickList list;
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
  list.on.first = [&category]() -> PickItem { return category.firstPlayer; };
  list.on.last = [&category]() -> PickItem { return category.lastPlayer; };
  list.on.next = [](PickItem item) -> PickItem { return AsPlayer(item)->next; };
  list.on.previous = [](PickItem item) -> PickItem { return AsPlayer(item)->prev; };
  list.on.drawLine = [](int row, PickItem item) { DrawPlayerLine(kNameColumn, row, AsPlayer(item)); };
  list.on.enter = [](PickList& l) { Choose(l, CurrentItem(l)); };
  list.on.click = [](PickList& l, int row) { Choose(l, LineItem(l, row)); };
  list.on.escape = [](PickList& l) { Choose(l, nullptr); };
  // The panel under the picker already shows the first players: nothing
  // is drawn at opening but the bar.

  // The records are the category's own; the list only hands them back.
  return const_cast<core::PlayerRecord*>(AsPlayer(RunPickList(list, category.registeredCount)));
}

}  // namespace zav::players
