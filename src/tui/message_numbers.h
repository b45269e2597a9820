// The names of the numbered message boxes (message_texts.cpp holds their
// texts), by the screen that asks them. A screen opens a box by its name.
#pragma once

namespace zav::tui {

// Start-up: the folder in use by another program (with its start), a
// folder that cannot be written
inline constexpr int kFolderInUseBox = 101;
inline constexpr int kFolderProtectedBox = 102;
// After the splash, over the main menu: the tournament saved in the folder
// (with the moment of its save), to take up again
inline constexpr int kResumeTournamentBox = 602;

// Main menu: destruction, parameters, restore, quit
inline constexpr int kDeleteCategoryBox = 201;
inline constexpr int kChangeStartingSituationBox = 301;  // the encoded matches will be erased
inline constexpr int kNameAndSituationNeededBox = 302;
inline constexpr int kSituationIncompatibleBox = 303;  // too many players for the situation
inline constexpr int kResetHistoryBox = 304;
inline constexpr int kConfirmRestoreBox = 601;
inline constexpr int kConfirmQuitBox = 1000;
inline constexpr int kSaveBeforeQuitBox = 1001;

// Player registration: the round's maximum reached, from the 1/64 finals
// (128 players) to the final (2 players), one box a round.
inline constexpr int kFullAt128Box = 411;
inline constexpr int kFullAt64Box = 412;
inline constexpr int kFullAt32Box = 413;
inline constexpr int kFullAt16Box = 414;
inline constexpr int kFullAt8Box = 415;
inline constexpr int kFullAt4Box = 416;
inline constexpr int kFullAtFinalBox = 417;
inline constexpr int kDeletePlayerBox = 420;

// Ranking and the selection for the next round
inline constexpr int kRankingByPoolBox = 440;
inline constexpr int kAbandonSelectionBox = 480;
inline constexpr int kSelectionFullBox = 481;
inline constexpr int kRoundNotOverBox = 482;
inline constexpr int kNextSituationIncompatibleBox = 483;

// Division into pools
inline constexpr int kAlreadyDividedBox = 450;
inline constexpr int kDivisionErasesMatchesBox = 451;
inline constexpr int kAbandonDistributionBox = 452;

// Creation of the matches: the players a round needs, from the 1/64 finals
// (128) to the final (2), one box a round.
inline constexpr int kAbandonMatchCreationBox = 460;
inline constexpr int kRecreateMatchListBox = 461;
inline constexpr int kNeed128PlayersBox = 462;
inline constexpr int kNeed64PlayersBox = 463;
inline constexpr int kNeed32PlayersBox = 464;
inline constexpr int kNeed16PlayersBox = 465;
inline constexpr int kNeed8PlayersBox = 466;
inline constexpr int kNeed4PlayersBox = 467;
inline constexpr int kNeedFinalPlayersBox = 468;
inline constexpr int kBadPoolNumbersBox = 469;

// Result of a match: sets 1 to 5 impossible, then the number of sets
inline constexpr int kImpossibleSet1Box = 471;
inline constexpr int kImpossibleSet2Box = 472;
inline constexpr int kImpossibleSet3Box = 473;
inline constexpr int kImpossibleSet4Box = 474;
inline constexpr int kImpossibleSet5Box = 475;
inline constexpr int kImpossibleSetCountBox = 476;

// Printing
inline constexpr int kNoPrinterBox = 1400;
inline constexpr int kNoFinalBox = 1401;  // no "Finie" status: the final is not printed
inline constexpr int kConfirmPrintBox = 1402;

}  // namespace zav::tui
