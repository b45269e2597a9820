/*
 * Dates the saved tournament by the first file of its save set and offers to resume it. An
 * incomplete set or a file time that cannot be read gives nullopt, and OfferLastSave then asks
 * nothing and restores nothing.
 */
#include "shell/startup_question.h"

#include "platform/clock.h"
#include "shell/main_menu_commands.h"
#include "storage/save_set.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"

namespace zav::shell {

std::optional<tui::MessageMoment> SavedTournamentMoment() {
  const storage::SaveSetSources sources = storage::LocateSaveSet();
  if (!storage::SaveSetPresent(sources)) return std::nullopt;
  platform::SystemDate date;
  platform::SystemTime time;
  if (!platform::GetFileLocalTime(sources.paths[0].c_str(), date, time)) return std::nullopt;
  return tui::MessageMoment{date.day, date.month, date.year, time.hour, time.minute};
}

void OfferLastSave() {
  const std::optional<tui::MessageMoment> saved = SavedTournamentMoment();
  if (saved && tui::MessageBox(tui::kResumeTournamentBox, saved)) RestoreTournament();
}

}  // namespace zav::shell
