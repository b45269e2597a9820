/*
 * Saves and restores the tournament in three steps, categories, players and matches, shown in one
 * box that RunSteps marks as it goes. A save first recovers an interrupted one, writes the new
 * files, and commits them inside the third step; a failure discards them. A restore reads into a
 * staged copy and replaces the table only when all three files went through. The manual screens
 * end by waiting for OK, while the autosave draws over the current screen and puts it back. The
 * bytes of the last saved state tell the autosave whether anything changed.
 */
#include "screens/save_restore.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/category_table.h"
#include "platform/text.h"
#include "screens/file_error_dialogue.h"
#include "storage/save_all.h"
#include "storage/save_files.h"
#include "storage/save_set.h"
#include "tui/drawing.h"
#include "tui/help_topics.h"
#include "tui/modal_screen.h"
#include "tui/mouse.h"
#include "tui/palette.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"
#include "tui/status_numbers.h"
#include "tui/timers.h"
#include "tui/title_numbers.h"

namespace zav::screens {

namespace {

using namespace platform::literals;

struct BoxColours {
  std::uint8_t boxBackground, boxForeground;
  std::uint8_t stepBackground, stepForeground;
  std::uint8_t doneBackground, doneForeground;
};

BoxColours Colours() {
  using namespace tui;
  // The done mark shares the box's background, so a finished step loses the highlight of the
  // running one.
  const std::uint8_t box = Pick(kProgressBackground);
  return {box, Pick(kBoxForeground), Pick(kStepBackground), kFocusForeground, box, kBoxValue};
}

// The box of three steps: its column, width, lines and title.
struct StepBox {
  int column;
  int innerWidth;
  std::string_view lines[3];
  std::string_view okLine;
  // Where the dot of each line stands, three columns into the box: 9 + 3 = 12 for the save, 8 + 3
  // = 11 for the restore.
  int markerColumn;
  std::string_view title;
  int titleColumn;
};

constexpr std::string_view kOkButton = "    (O)k    "_cp;
// One position serves both boxes: the gap between < and > starts 25 columns into the save box (9 +
// 25) and 26 into the restore box (8 + 26).
constexpr int kOkColumn = 34, kOkRow = 13;

// The title stays empty here because the manual and the automatic save each pass their own to
// DrawBox.
constexpr StepBox kSaveBox = {
    9, 58,
    {" ║ . Sauvetage des catégories dans le fichier CATEGORI.ZAV  ║ "_cp,
     " ║ . Sauvetage des joueurs dans le fichier JOUEURS.ZAV      ║ "_cp,
     " ║ . Sauvetage des matches dans le fichier MATCHES.ZAV      ║ "_cp},
    " ║                      <            >                      ║ "_cp, 12, {}, 0};
constexpr StepBox kRestoreBox = {
    8, 60,
    {" ║ . Récupération des catégories dans le fichier CATEGORI.ZAV ║ "_cp,
     " ║ . Récupération des joueurs dans le fichier JOUEURS.ZAV     ║ "_cp,
     " ║ . Récupération des matches dans le fichier MATCHES.ZAV     ║ "_cp},
    " ║                       <            >                       ║ "_cp, 11, " Récupération sur disque "_cp, 27};
constexpr std::string_view kManualTitle = " Sauvetage sur disque "_cp;
constexpr std::string_view kAutomaticTitle = " Sauvetage automatique sur disque "_cp;

// A line must fill innerWidth + 4 columns, 58 + 4 = 62 here and 60 + 4 = 64 below, or the right
// border and the shadow would not line up.
static_assert(kSaveBox.lines[0].size() == 62 && kSaveBox.lines[2].size() == 62 && kSaveBox.okLine.size() == 62);
static_assert(kRestoreBox.lines[1].size() == 64 && kRestoreBox.okLine.size() == 64);

void DrawBox(const StepBox& box, std::string_view title, int titleColumn) {
  const BoxColours c = Colours();
  const int width = box.innerWidth + 4;
  tui::SetColours({c.boxBackground, c.boxForeground});
  tui::WriteAt(box.column, 9, tui::BoxLine("╔"_cp, "═"_cp, box.innerWidth, "╗"_cp));
  for (int i = 0; i < 3; ++i) tui::WriteAt(box.column, 10 + i, box.lines[i]);
  tui::WriteAt(box.column, 13, box.okLine);
  tui::WriteAt(box.column, 14, tui::BoxLine("╚"_cp, "═"_cp, box.innerWidth, "╝"_cp));
  tui::PaintShadow(box.column + width, 10, 14, box.column + 2, width);
  tui::WriteAt(kOkColumn, kOkRow, kOkButton);
  tui::SetColours({c.boxBackground, c.stepForeground});
  tui::WriteAt(titleColumn, 9, title);
}

// Runs the steps in order, marking each: ► while it runs, √ once done;
// stops at the first that fails.
template <class Step>
bool RunSteps(const StepBox& box, const Step (&steps)[3], int firstStatus) {
  const BoxColours c = Colours();
  for (int i = 0; i < 3; ++i) {
    // Zero means no status line, as for the automatic save; otherwise the three status numbers
    // must follow one another in the order of the steps.
    if (firstStatus != 0) tui::ShowStatus(firstStatus + i);
    // Set again for each step, since the colours were changed for the previous mark and a step may
    // have shown an error box.
    tui::SetColours({c.stepBackground, c.stepForeground});
    tui::WriteAt(box.markerColumn, 10 + i, "►"_cp);
    // A failed step keeps its ► on the screen, which shows where the work stopped.
    if (!steps[i]()) return false;
    tui::SetColours({c.doneBackground, c.doneForeground});
    tui::WriteAt(box.markerColumn, 10 + i, "√"_cp);
  }
  return true;
}

// The OK button lit, then a wait for Enter, O, Alt-O or a click on it.
void WaitForOk(tui::ModalScreen& screen) {
  const BoxColours c = Colours();
  tui::SetColours({c.stepBackground, c.stepForeground});
  tui::GoTo(kOkColumn, kOkRow);
  tui::PaintAttribute(static_cast<int>(kOkButton.size()));
  tui::ShowStatus(tui::kSaveDoneStatus);
  // Keys typed while the files were being handled are dropped, so that a stray Enter does not
  // close the box before it is read.
  tui::FlushKeys();
  for (;;) {
    const tui::InputEvent ev = screen.Wait();
    if (ev.kind == tui::InputEvent::Kind::kClick) {
      // The button is 12 columns wide, so columns 34 to 45 of row 13 count as a hit.
      if (ev.row == kOkRow && ev.column >= kOkColumn && ev.column < kOkColumn + static_cast<int>(kOkButton.size()))
        return;
    } else if (ev.extended ? ev.code == 24 : (ev.code == 13 || ev.code == 'O' || ev.code == 'o')) {
      return;
    }
  }
}

// The save's steps over the table, its players numbered; the third is
// done only once the new set is in place.
using Step = bool (*)();
constexpr Step kSaveSteps[3] = {
    [] { return storage::SaveCategories(core::CategoryTable, FileErrorDialogue).ok(); },
    [] { return storage::SavePlayers(core::CategoryTable, FileErrorDialogue).ok(); },
    [] {
      // The commit runs only if the matches were written, and its failure fails the step, so the
      // last √ never appears before the set is in place.
      return storage::SaveMatches(core::CategoryTable, FileErrorDialogue) &&
             storage::CommitSave(core::CategoryTable, FileErrorDialogue);
    },
};

// Writes the three files of the tournament whose bytes are `saved` (taken
// by TournamentBytes, which numbers the players), then puts them in place.
bool SaveSteps(const StepBox& box, int firstStatus, std::string saved) {
  // Comes before the first write, so that what an earlier save left behind is settled before new
  // files are made. Giving up here discards nothing, as no step has run.
  if (!storage::RecoverInterruptedSave(FileErrorDialogue)) return false;
  if (!RunSteps(box, kSaveSteps, firstStatus)) {
    storage::DiscardSave();
    return false;
  }
  // Reached only after the commit: a failed save leaves the old reference, so the next autosave
  // still sees a change.
  storage::MarkTournamentSaved(std::move(saved));
  return true;
}

bool AutomaticSave(std::string saved) {
  tui::HideMouse();
  tui::ScreenSnapshot snapshot;
  // Taken with the mouse hidden, and put back before it is shown again, so the pointer does not
  // end up in the saved picture.
  tui::TakeSnapshot(snapshot);
  DrawBox(kSaveBox, kAutomaticTitle, 23);
  const bool ok = SaveSteps(kSaveBox, 0, std::move(saved));
  // Called after a failure too, so the next attempt waits for a full delay.
  tui::AutosaveDone();
  tui::PutBackSnapshot(snapshot);
  tui::ShowMouse();
  return ok;
}

void RunAutosave() {
  std::string bytes = storage::TournamentBytes(core::CategoryTable);
  // Compares whole contents, so a change that was undone since the last save writes nothing; the
  // delay starts again all the same.
  if (bytes != storage::SavedTournamentBytes())
    AutomaticSave(std::move(bytes));
  else
    tui::AutosaveDone();
}

}  // namespace

bool SaveAll(bool automatic) {
  // The automatic save waits for nothing and must leave the keys and the
  // click of the screen it interrupts alone: no modal screen of its own.
  if (automatic) return AutomaticSave(storage::TournamentBytes(core::CategoryTable));
  tui::ModalScreen screen(tui::topic::kSave, tui::kPollScreenSaver | tui::kPollClicks | tui::kPollHelpKeys);
  DrawBox(kSaveBox, kManualTitle, 29);
  tui::ShowTitle(tui::kSaveTitle);
  // The bytes are taken as an argument, hence before any step runs: that call numbers the players,
  // which the steps rely on.
  const bool ok = SaveSteps(kSaveBox, tui::kSavingCategoriesStatus, storage::TournamentBytes(core::CategoryTable));
  WaitForOk(screen);
  tui::AutosaveDone();
  return ok;
}

bool RestoreAll() {
  tui::ModalScreen screen(tui::topic::kRestore, tui::kPollScreenSaver | tui::kPollClicks | tui::kPollHelpKeys);
  DrawBox(kRestoreBox, kRestoreBox.title, kRestoreBox.titleColumn);
  storage::StagedTournament staged;
  bool ok = storage::RecoverBeforeRestore(FileErrorDialogue).ok();
  if (ok) {
    // Read where the recovery left the set, or, on read-only media, where
    // it would have left it.
    const storage::SaveSetSources sources = storage::LocateSaveSet();
    // These steps capture the staged copy and the paths, so they need std::function where the save
    // gets by with plain function pointers; RunSteps accepts either.
    const std::function<bool()> steps[3] = {
        [&] { return storage::RestoreCategories(staged, sources.paths[0], FileErrorDialogue).ok(); },
        [&] { return storage::RestorePlayers(staged, sources.paths[1], FileErrorDialogue).ok(); },
        [&] { return storage::RestoreMatches(staged, sources.paths[2], FileErrorDialogue).ok(); },
    };
    ok = RunSteps(kRestoreBox, steps, tui::kRestoringCategoriesStatus);
  }
  if (ok) {
    // The only point where the restore touches the live table. The restored state then becomes the
    // reference, so the autosave does not write it straight back.
    staged.ReplaceTable();
    storage::MarkTournamentUnchanged();
  }
  WaitForOk(screen);
  return ok;
}

void PrepareSaving() {
  storage::MarkTournamentUnchanged();
  tui::SetAutosaveRoutine(RunAutosave);
}

}  // namespace zav::screens
