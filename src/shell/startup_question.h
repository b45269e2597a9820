// The last save offered at start: when the folder holds a whole save set,
// box 602 asks over the main menu whether to take the tournament up again.
#pragma once
#include <optional>
#include <string>

#include "tui/message_texts.h"

namespace zav::shell {

// When the folder holds the three save files, as a restore would find
// them once a save cut short is finished or undone (judged from the names
// in the folder, writing nothing): the moment of its CATEGORI.ZAV, in
// local time. Nothing when there is no whole set.
std::optional<tui::MessageMoment> SavedTournamentMoment();

// Over the main menu, once: box 602 when there is a save set; "Oui" runs
// the restore at once (its boxes as they are, without box 601), "Non"
// leaves the empty tournament.
void OfferLastSave();

}  // namespace zav::shell
