/*
 * Runs the pairing by hand on a split screen. PairingScreen resets the one ScreenState, starts a
 * core::Pairing and runs the pick list of its players; each choice goes through ChoosePlayer,
 * which lets core advance the pairing, then repaints the match line on the right. Escape and a
 * lack of memory both set `abandoned` and close the list. EndPairing comes after the list and is
 * told whether the pairing stands.
 */
#include "matches/pairing_screen.h"

#include <string>
#include <string_view>

#include "core/category_table.h"
#include "core/match_creation.h"
#include "matches/short_name.h"
#include "platform/text.h"
#include "players/players_to_place.h"
#include "tui/drawing.h"
#include "tui/help_topics.h"
#include "tui/list_window.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"
#include "tui/palette.h"
#include "tui/pick_list.h"
#include "tui/screen_layer.h"
#include "tui/status_numbers.h"
#include "tui/title_numbers.h"

namespace zav::matches {
namespace {

using namespace zav::platform::literals;
using PickList = players::PlayersToPlaceList;
using tui::SetColours;
using tui::WriteAt;

constexpr int kHelpTopic = tui::topic::kPairing;

constexpr int kTopRow = 2, kBottomRow = 22;
constexpr int kRightColumn = 40;
constexpr int kPlayer1Column = 43, kPlayer2Column = 61;
constexpr std::string_view kEmptyMatchLine = "                -                ";

struct Palette {
  std::uint8_t leftBackground, leftForeground;
  std::uint8_t barBackground, barForeground;
  std::uint8_t rightBackground, rightForeground;
};

Palette ChoosePalette() {
  using namespace tui;
  return {Pick(kDialogBackground),  Pick(kBoxForeground), Pick(kDialogFocus), kFocusForeground,
          Pick(kMessageBackground), Pick(kBoxForeground)};
}

struct ScreenState {
  int category = 1;
  core::Pairing pairing;
  // Starts one row above the window's first line because NextMatchLine advances before anything is
  // drawn: the first match lands on row 2, the 21st on row 22, and the 22nd makes the window
  // scroll.
  int matchLine = 1;  // row of the match being formed or last formed
  bool abandoned = false;
  Palette colours{};
};

// Shared by the list's callbacks, which are handed only the list.
ScreenState screen;

core::CategoryRecord& Current() { return core::Category(screen.category); }

void DrawRightWindow() {
  const Palette& p = screen.colours;
  SetColours({p.rightBackground, p.rightForeground});
  tui::DrawListWindow(kRightColumn, kTopRow - 1, kBottomRow + 1, false);
  for (int row = kTopRow; row <= kBottomRow; ++row) WriteAt(kPlayer1Column, row, kEmptyMatchLine);
  SetColours({p.rightBackground, tui::kBoxTitle});
  WriteAt(50, kTopRow - 1, " Liste des matches "_cp);
}

void DrawMatchLine(const core::MatchRecord& m) {
  SetColours({screen.colours.rightBackground, screen.colours.rightForeground});
  // Blanking first wipes the line's former names. While the match has one player, the dash stays
  // with nothing after it.
  WriteAt(kPlayer1Column, screen.matchLine, kEmptyMatchLine);
  WriteAt(kPlayer1Column, screen.matchLine, ShortName(m.player1));
  if (m.player2 != nullptr) WriteAt(kPlayer2Column, screen.matchLine, ShortName(m.player2));
}

// The next line of the match window; once it is full, the matches move up
// one line and the new one takes the bottom line.
void NextMatchLine() {
  if (screen.matchLine < kBottomRow) {
    ++screen.matchLine;
    return;
  }
  // The window is narrowed only for the scroll, so its bounds are kept here and put back at the
  // end.
  const tui::ScreenStateRecord before = tui::ScreenState;
  SetColours({screen.colours.rightBackground, screen.colours.rightForeground});
  // Limited to the inside of the right frame, so that deleting a line moves the matches but
  // neither the borders nor the players on the left.
  tui::SetWindow(kRightColumn + 2, kTopRow, kRightColumn + 36, kBottomRow);
  tui::DeleteLine(0);
  tui::ResetWindow();
  WriteAt(kPlayer1Column, kBottomRow, kEmptyMatchLine);
  tui::SetWindow(before.windowLeft, before.windowTop, before.windowRight, before.windowBottom);
}

// A choice either opens a match, drawn from `pending` on a new line, or completes it, redrawn on
// that same line from the category's last match, where the finished pair has just been appended.
void ChoosePlayer(PickList& list) {
  core::PlayerRefNode* node = tui::CurrentItem(list);
  core::Pairing& p = screen.pairing;
  const core::PairingStep step = core::ChoosePairingPlayer(Current(), p, node);
  if (step == core::PairingStep::kOutOfMemory) {
    screen.abandoned = true;
    list.done = true;
    return;
  }
  if (step == core::PairingStep::kOpened) {
    NextMatchLine();
    DrawMatchLine(*p.pending);
  } else {
    DrawMatchLine(*Current().lastMatch);
  }
  // The count must be up to date before the reload, which relies on it to close the list.
  list.count = p.left;
  tui::ReloadPickList(list);  // closes the list once every player is paired
}

// Answering no changes nothing: the list goes on with the pairing as it stands.
void Escape(PickList& list) {
  if (!tui::MessageBox(tui::kAbandonMatchCreationBox)) return;
  screen.abandoned = true;
  list.done = true;
}

}  // namespace

// A situation missing from the table, such as the pool stage, shows no box.
void ShowRoundPlayersBox(core::Situation situation) {
  struct StageBox {
    core::Situation stage;
    int box;
  };
  static constexpr StageBox kBoxes[] = {{64, tui::kNeed128PlayersBox}, {32, tui::kNeed64PlayersBox},
                                        {16, tui::kNeed32PlayersBox},  {8, tui::kNeed16PlayersBox},
                                        {4, tui::kNeed8PlayersBox},    {2, tui::kNeed4PlayersBox},
                                        {core::kFinal, tui::kNeedFinalPlayersBox}};
  for (const StageBox& b : kBoxes)
    if (b.stage == situation) {
      tui::MessageBox(b.box);
      return;
    }
}

std::uint16_t PairingScreen(int category) {
  // The state outlives each call: an `abandoned` left from the last pairing would make this one
  // end as abandoned too.
  screen = ScreenState{};
  screen.category = category;
  screen.colours = ChoosePalette();
  core::CategoryRecord& c = Current();
  switch (core::StartPairing(c, screen.pairing)) {
    case core::PairingStart::kReady: break;
    case core::PairingStart::kWrongCount: ShowRoundPlayersBox(c.situation); return 0;
    case core::PairingStart::kOutOfMemory: return 0;  // error 1001 already shown
  }

  PickList list;
  const Palette& p = screen.colours;
  players::ConfigurePlayersToPlace(list, screen.pairing.players, kHelpTopic, tui::kPairingStatus, tui::kMatchListTitle,
                               {p.leftBackground, p.leftForeground, p.barBackground, p.barForeground});
  list.on.enter = ChoosePlayer;
  list.on.click = [](PickList& l, int row) {
    // The bar moves first, because ChoosePlayer takes the player under it.
    tui::SelectPickRow(l, row);
    ChoosePlayer(l);
  };
  list.on.escape = Escape;
  list.on.drawFrame = [](PickList& l) {
    players::DrawPlayersToPlaceWindow(l.config.colours);
    DrawRightWindow();
    tui::RedrawPickLines(l);
  };
  tui::RunPickList(list, screen.pairing.left);

  // Must run before `created` is read, since an abandoned pairing keeps no match and has to return
  // 0.
  core::EndPairing(c, screen.pairing, !screen.abandoned);
  return screen.pairing.created;
}

}  // namespace zav::matches
