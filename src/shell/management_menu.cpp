/*
 * Runs the management screen of one category: a bar menu on the left, counters above it and a
 * player panel on the right. ManagementMenu hands RunBarMenu a table of entries and a drawing
 * function, both of which find the category through the menu's subject. Each working entry passes
 * through When, which tests the category record before calling the screen concerned. Afterwards
 * the entry repaints just the counters or panel that screen can affect, reading them again from
 * the record, which is the state they all share.
 */
#include "shell/management_menu.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/category_table.h"
#include "core/player_list.h"
#include "core/situation_text.h"
#include "matches/match_list_creation.h"
#include "matches/next_round.h"
#include "matches/ranking_screen.h"
#include "matches/results_list.h"
#include "platform/text.h"
#include "players/player_dialog.h"
#include "players/player_line.h"
#include "players/player_picker.h"
#include "players/pool_division.h"
#include "tui/bar_menu.h"
#include "tui/colour_scheme.h"
#include "tui/drawing.h"
#include "tui/help_topics.h"
#include "tui/list_window.h"
#include "tui/palette.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"
#include "tui/status_numbers.h"
#include "tui/title_numbers.h"

namespace zav::shell {
namespace {

using tui::SetColours;
using tui::WriteAt;

using namespace zav::platform::literals;

constexpr int kHelpTopic = tui::topic::kManagementMenu;
constexpr int kEntryCount = 9;
// Counted from 1, so it is index 8 of kEntries. Escape is tied to this number, and moving the
// return entry in the table means changing it too.
constexpr int kReturnEntry = 9;

// The menu box: column 0, rows 10 to 20, entries on rows 11 to 19.
constexpr int kMenuTop = 10;
constexpr int kBarColumn = 3, kBarWidth = 28;
constexpr int kEntryTextWidth = 28;

// The player panel: column 40, rows 1 to 23; names from column 44.
constexpr int kPanelColumn = 40, kPanelTop = 1, kPanelBottom = 23;
constexpr int kNameColumn = 44;
constexpr int kScrollColumn = 77;

struct Palette {
  std::uint8_t menuBackground, menuForeground;
  std::uint8_t barBackground, barForeground;
  std::uint8_t valueForeground;
  std::uint8_t panelBackground, panelForeground;
};

// Evaluated by each drawing function when it runs, so nothing here holds on to an earlier answer
// from Pick. The initialisers must follow the order of Palette's fields: all are bytes, and two
// swapped colours would still compile.
Palette ChoosePalette() {
  using namespace tui;
  return {Pick(kMenuBackground), Pick(kBoxForeground),    Pick(kMenuBar),      kFocusForeground,
          Pick(kMenuValue),      Pick(kDialogBackground), Pick(kBoxForeground)};
}

// The menu's subject is its category.
int CategoryOf(const tui::BarMenu& m) { return m.subject; }

// ---- entries -------------------------------------------------------------

bool HasPlayers(const core::CategoryRecord& c) { return c.registeredCount > 0; }
// Guards division and match creation, which a finished category refuses even though its players
// are still registered.
bool HasPlayersNotFinished(const core::CategoryRecord& c) {
  return c.registeredCount > 0 && c.situation != core::kFinished;
}
// Says nothing of the situation, so result entry stays open for a finished category as long as it
// has matches.
bool HasMatches(const core::CategoryRecord& c) { return c.matchCount > 0; }
bool HasMatchesNotFinished(const core::CategoryRecord& c) {
  return c.matchCount > 0 && c.situation != core::kFinished;
}

// Each entry repaints what it may have changed, however it ended.
void RegisterEntry(int category) {
  if (!players::RegisterPlayer(category)) return;
  DrawPlayerPanel(category);
  ShowCategoryInfo(category, kInfoRegistered | kInfoInRunning);
}

void DeleteEntry(int category) {
  core::PlayerRecord* player = players::PickPlayer(core::Category(category));
  // The null test must come first: Escape in the picker gives null, and the short circuit keeps it
  // from reaching DeletePlayer. The pointer is not used again once the deletion has run.
  if (player == nullptr || !players::DeletePlayer(category, player)) return;
  DrawPlayerPanel(category);
  ShowCategoryInfo(category, kInfoRegistered | kInfoInRunning | kInfoMatches | kInfoUnplayed);
}

void ModifyEntry(int category) {
  core::PlayerRecord* player = players::PickPlayer(core::Category(category));
  if (player == nullptr || !players::ModifyPlayer(player)) return;
  // The panel follows the linked list in its stored order, so a changed name has to be sorted into
  // place before the panel is drawn.
  core::SortPlayersByName(core::Category(category));
  DrawPlayerPanel(category);
}

void RankingEntry(int category) { matches::ShowRanking(category); }

void DivisionEntry(int category) {
  players::DividePools(category);
  // DividePools reports no outcome here, so the match counters and the number of pools are
  // repainted even if the user gave up.
  ShowCategoryInfo(category, kInfoMatches | kInfoUnplayed | kInfoPools);
}

// A creation stopped after the old matches were freed changes the counters
// too: they are repainted however it ends.
void CreationEntry(int category) {
  matches::CreateMatchList(category);
  ShowCategoryInfo(category, kInfoMatches | kInfoUnplayed);
}

void EncodingEntry(int category) {
  matches::ResultsList(category);
  ShowCategoryInfo(category, kInfoUnplayed);
}

void NextRoundEntry(int category) {
  matches::PassToNextRound(category);
  // Everything but the name and the registered count: 127 less 1 and 4 gives 122. Situation and
  // pools go together because leaving the pool stage turns the pool count into a dash.
  ShowCategoryInfo(category, kInfoSituation | kInfoInRunning | kInfoMatches | kInfoUnplayed | kInfoPools);
}

bool Always(const core::CategoryRecord&) { return true; }

// An entry does nothing when its precondition fails.
template <bool (*allowed)(const core::CategoryRecord&), void (*run)(int category)>
void When(tui::BarMenu& m) {
  // The record is looked up at each choice, so the test sees the current counters: once the last
  // player is deleted, the entries guarded by HasPlayers stop responding. Both functions are
  // template arguments, which gives each table row its own function taking only the menu.
  if (allowed(core::Category(CategoryOf(m)))) run(CategoryOf(m));
}

const tui::BarEntry kEntries[kEntryCount] = {
    {"(I)nscription d'un joueur"_cp, 'I', 0x17, tui::kRegisterPlayerStatus, When<Always, RegisterEntry>},
    {"(S)uppression d'un joueur"_cp, 'S', 0x1F, tui::kDeletePlayerStatus, When<HasPlayers, DeleteEntry>},
    {"(M)odification d'un joueur"_cp, 'M', 0x32, tui::kChangePlayerStatus, When<HasPlayers, ModifyEntry>},
    {"(A)ffichage du classement"_cp, 'A', 0x1E, tui::kRankingStatus, When<HasPlayers, RankingEntry>},
    {"(D)ivision en poules"_cp, 'D', 0x20, tui::kPoolDivisionStatus, When<HasPlayersNotFinished, DivisionEntry>},
    {"(C)réation des matches"_cp, 'C', 0x2E, tui::kMatchCreationStatus, When<HasPlayersNotFinished, CreationEntry>},
    {"(E)ncodage d'un résultat"_cp, 'E', 0x12, tui::kResultEntryStatus, When<HasMatches, EncodingEntry>},
    {"(P)assage au tour suivant"_cp, 'P', 0x19, tui::kNextRoundStatus, When<HasMatchesNotFinished, NextRoundEntry>},
    {"(R)etour au menu principal"_cp, 'R', 0x13, tui::kBackToMainMenuStatus, [](tui::BarMenu& m) { m.done = true; }},
};

// ---- layout ------------------------------------------------------------------


void DrawInfoLabels() {
  SetColours({tui::kScreenBackground, tui::kScreenForeground});
  WriteAt(0, 2, "Catégorie : "_cp);
  WriteAt(0, 3, "Situation actuelle : "_cp);
  WriteAt(0, 4, "Nombre de poules   : "_cp);
  WriteAt(0, 5, "Nombre de joueurs inscrits : "_cp);
  WriteAt(0, 6, "Joueurs encore en course   : "_cp);
  WriteAt(0, 7, "Nombre total de matches    : "_cp);
  WriteAt(0, 8, "Matches encore à jouer     : "_cp);
}

void DrawPanelFrame() {
  const Palette p = ChoosePalette();
  SetColours({p.panelBackground, p.panelForeground});
  tui::DrawListWindow(kPanelColumn, kPanelTop, kPanelBottom, true);
  // The title goes on the frame's top row, so it has to be written after the frame.
  SetColours({p.panelBackground, tui::kBoxTitle});
  WriteAt(55, kPanelTop, " Joueurs "_cp);
  tui::DrawScrollMarks(kScrollColumn, kPanelTop + 1, kPanelBottom - 1);
}

void DrawLayout(const tui::BarMenu& bar) {
  tui::ShowTitle(tui::kCategoryManagementTitle);
  // Limits the clearing to rows 1 to 23, leaving rows 0 and 24 as they are. The window is reset
  // before the boxes are drawn.
  tui::SetWindow(0, 1, 79, 23);
  SetColours({tui::kScreenBackground, tui::kScreenForeground});
  tui::ClearWindow();
  tui::ResetWindow();
  tui::DrawMenuBox(bar, 0, kMenuTop, kEntryTextWidth + 2, " Menu de gestion "_cp, 9, tui::kBoxTitle);
  DrawInfoLabels();
  ShowCategoryInfo(CategoryOf(bar), kInfoAll);
  DrawPanelFrame();
  DrawPlayerPanel(CategoryOf(bar));
}

}  // namespace

// A caller combines bits to choose rows: kInfoRegistered | kInfoInRunning is 12, which repaints
// rows 5 and 6 and skips the others.
void ShowCategoryInfo(int category, unsigned fields) {
  const core::CategoryRecord& c = core::Category(category);
  const Palette p = ChoosePalette();
  struct Field {
    InfoField bit;
    int column, row, width;
  };
  // Each value starts where its label ends. "Catégorie : " fills columns 0 to 11, so the name
  // starts at 12; a label changed in DrawInfoLabels needs its column changed here.
  static constexpr Field kFields[] = {
      {kInfoName, 12, 2, 20},       {kInfoSituation, 21, 3, 13}, {kInfoPools, 21, 4, 5},
      {kInfoRegistered, 29, 5, 5}, {kInfoInRunning, 29, 6, 5},  {kInfoMatches, 29, 7, 5},
      {kInfoUnplayed, 29, 8, 5},
  };
  for (const Field& f : kFields) {
    if ((fields & f.bit) == 0) continue;
    // The name blinks in bright white.
    if (f.bit == kInfoName)
      SetColours({tui::kScreenBackground, tui::kBlink | tui::kWhite});
    else
      SetColours({tui::kScreenBackground, p.valueForeground});
    // The old value is blanked first, or a shorter one would leave its tail: 9 over 12 could read
    // as 92. The cursor is then put back, since the writing calls below take no position.
    WriteAt(f.column, f.row, std::string(f.width, ' '));
    tui::GoTo(f.column, f.row);
    switch (f.bit) {
      case kInfoName: tui::WriteText(c.name.view()); break;
      case kInfoSituation: tui::WriteText(core::SituationName(c.situation)); break;
      case kInfoPools:
        // Outside the pool stage the dash is shown whatever poolCount holds.
        if (c.situation == core::kPools)
          tui::WriteNumber(c.poolCount, 0);
        else
          tui::WriteText("-");
        break;
      case kInfoRegistered: tui::WriteNumber(c.registeredCount, 0); break;
      case kInfoInRunning: tui::WriteNumber(c.inRunningCount, 0); break;
      case kInfoMatches: tui::WriteNumber(c.matchCount, 0); break;
      case kInfoUnplayed: tui::WriteNumber(c.unplayedCount, 0); break;
      default: break;
    }
  }
}

void DrawPlayerPanel(int category) {
  const Palette p = ChoosePalette();
  SetColours({p.panelBackground, p.panelForeground});
  const core::PlayerRecord* player = core::Category(category).firstPlayer;
  // Covers rows 2 to 22, so at most the first 21 players appear. With three players, rows 2 to 4
  // get them and the rest are still drawn, with a null player, so that each row is renewed after a
  // deletion.
  for (int row = kPanelTop + 1; row < kPanelBottom; ++row) {
    players::DrawPlayerLine(kNameColumn, row, player);
    if (player != nullptr) player = player->next;
  }
}

void ManagementMenu(int category) {
  const Palette p = ChoosePalette();
  tui::BarMenu bar;
  // Must be set before the menu runs, because DrawLayout and the entries take their category from
  // it.
  bar.subject = category;
  bar.config = {.firstRow = kMenuTop + 1,
                .barColumn = kBarColumn,
                .barWidth = kBarWidth,
                .clickLeft = 2,
                .clickRight = 30,
                .colours = {p.menuBackground, p.menuForeground, p.barBackground, p.barForeground},
                .keys = tui::kBarCtrlHomeEnd,
                .blinkWhileRunning = true,
                .escapeEntry = kReturnEntry,
                .helpTopic = kHelpTopic};
  bar.entries = kEntries;
  bar.draw = DrawLayout;
  // The returned value is ignored: no entry sets a result, and the work done is already in the
  // category record.
  tui::RunBarMenu(bar);
}

}  // namespace zav::shell
