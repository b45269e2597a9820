// A category's Situation as every screen and list writes it, in one place.
#pragma once
#include <string>
#include <string_view>

#include "core/records.h"

namespace zav::core {

// "ELIMINATOIRES", "1/64 FINALE" ... "1/2 FINALE", "FINALE", "FINIE"; empty
// for an unused slot.
std::string SituationName(Situation s);

// The same centred in `width` columns (the odd blank on the right), as the
// situation pickers list them.
std::string CentredSituationName(Situation s, int width);

// The four characters of the main menu's list: " 1/8", "1/16", "Fini",
// "Elim"; blanks for an unused slot.
std::string_view SituationShortText(Situation s);

}  // namespace zav::core
