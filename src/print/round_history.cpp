/*
 * Turns a closed round into one history line and passes it to storage, as it does the starting of
 * the file, through a shared retry loop that ends on success or when the error dialogue returns
 * false.
 */
#include "print/round_history.h"

#include "core/category_table.h"
#include "storage/history_file.h"
#include "storage/history_file_round.h"
#include "screens/file_error_dialogue.h"

namespace zav::print {

namespace {

// Runs `step` until it goes through or the organizer gives up.
template <class Step>
void ReportFailures(Step step) {
  for (;;) {
    const storage::FileResult result = step();
    if (result.ok() || !screens::FileErrorDialogue(result)) return;
  }
}

}  // namespace

void StartRoundHistory(int category) {
  ReportFailures([category] { return storage::StartHistoryFile(category); });
}

void AppendRoundHistory(int category, const core::PlayerRefNode* ranking, core::Situation reached) {
  // Built once, before the loop, so that a retry appends the same text.
  const std::string line =
      storage::HistoryLine(storage::ClosedRound(category, core::Category(category), ranking, reached));
  ReportFailures([&] { return storage::AppendHistoryLine(category, line); });
}

}  // namespace zav::print
