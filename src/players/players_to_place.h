// The left window that the distribution into pools and the pairing of a
// knockout round share: the players still to place, from a PlayerRefList,
// in a pick list of 21 lines with its scroll bar.
#pragma once
#include "core/records.h"
#include "tui/pick_list.h"

namespace zav::players {

// The list runs over the reference nodes of the players still to place.
using PlayersToPlaceList = tui::PickList<core::PlayerRefNode>;

// The list's geometry, lines and sequence over `players`, which the caller
// owns and may shrink from its actions. The caller adds its actions.
void ConfigurePlayersToPlace(PlayersToPlaceList& list, const core::PlayerRefList& players, int helpTopic, int statusLine,
                             int title, const tui::PickColours& colours);

// The window's frame at column 0, rows 1 to 23, with its title
// " Joueurs à répartir " and the scroll-bar marks, in the list's colours.
void DrawPlayersToPlaceWindow(const tui::PickColours& colours);

}  // namespace zav::players
