// The names of the numbered status lines (status_texts.cpp holds their
// texts), by the screen that shows them. A screen shows a line by its name.
#pragma once

namespace zav::tui {

// Main menu entries
inline constexpr int kCreateCategoryStatus = 1;
inline constexpr int kDestroyCategoryStatus = 2;
inline constexpr int kCategoryParametersStatus = 3;
inline constexpr int kManageCategoryStatus = 4;
inline constexpr int kPrintResultsStatus = 5;
inline constexpr int kSaveStatus = 6;
inline constexpr int kRestoreStatus = 7;
inline constexpr int kOptionsStatus = 8;
inline constexpr int kQuitStatus = 9;

// Category chooser, category dialog and situation picker
inline constexpr int kCategoryChooserStatus = 1201;
inline constexpr int kCategoryNameStatus = 301;
inline constexpr int kStartingSituationStatus = 302;
inline constexpr int kCategoryOkStatus = 303;
inline constexpr int kCategoryCancelStatus = 304;
inline constexpr int kSituationPickerStatus = 305;

// Management menu entries
inline constexpr int kRegisterPlayerStatus = 401;
inline constexpr int kDeletePlayerStatus = 402;
inline constexpr int kChangePlayerStatus = 403;
inline constexpr int kRankingStatus = 404;
inline constexpr int kPoolDivisionStatus = 405;
inline constexpr int kMatchCreationStatus = 406;
inline constexpr int kResultEntryStatus = 407;
inline constexpr int kNextRoundStatus = 408;
inline constexpr int kBackToMainMenuStatus = 409;

// Player picker and player dialog
inline constexpr int kPlayerPickerStatus = 400;
inline constexpr int kLastNameStatus = 431;
inline constexpr int kFirstNameStatus = 432;
inline constexpr int kAgeStatus = 433;
inline constexpr int kClubStatus = 434;
inline constexpr int kPlayerOkStatus = 435;
inline constexpr int kPlayerCancelStatus = 436;

// Ranking
inline constexpr int kRankingEscapeStatus = 440;

// Division into pools: players to distribute, pool count and pool number
inline constexpr int kPlayersToDistributeStatus = 450;
inline constexpr int kPoolCountStatus = 451;
inline constexpr int kPoolCountOkStatus = 452;
inline constexpr int kPoolCountCancelStatus = 453;
inline constexpr int kPoolNumberStatus = 454;
inline constexpr int kPoolContentsStatus = 455;
inline constexpr int kPoolNumberOkStatus = 456;
inline constexpr int kPoolNumberCancelStatus = 457;

// Creation of the matches, results and the next round
inline constexpr int kPairingStatus = 460;
inline constexpr int kResultsListStatus = 470;
inline constexpr int kPlayer1ScoresStatus = 471;
inline constexpr int kPlayer2ScoresStatus = 472;
inline constexpr int kResultOkStatus = 473;
inline constexpr int kResultCancelStatus = 474;
inline constexpr int kSelectionStatus = 480;
inline constexpr int kNextRoundPickerStatus = 481;

// Save
inline constexpr int kSaveDoneStatus = 500;
inline constexpr int kSavingCategoriesStatus = 501;
inline constexpr int kSavingPlayersStatus = 502;
inline constexpr int kSavingMatchesStatus = 503;

// Restore: one number a step, with no text, so the status line is blank
inline constexpr int kRestoringCategoriesStatus = 601;
inline constexpr int kRestoringPlayersStatus = 602;
inline constexpr int kRestoringMatchesStatus = 603;

// Options dialog
inline constexpr int kOptionBoxStatus = 701;
inline constexpr int kOptionNumberStatus = 702;
inline constexpr int kPrinterCodesStatus = 703;
inline constexpr int kOptionsOkStatus = 704;
inline constexpr int kOptionsCancelStatus = 705;

// Help viewer, its table of contents and the debug box
inline constexpr int kHelpViewerStatus = 801;
inline constexpr int kHelpContentsStatus = 802;
inline constexpr int kDebugBoxStatus = 1301;

// Message box and error box buttons
inline constexpr int kMessageYesNoStatus = 901;
inline constexpr int kMessageOkStatus = 902;
inline constexpr int kErrorRetryStatus = 1101;
inline constexpr int kErrorOkStatus = 1102;

// Printing and the indexing of the print and help files
inline constexpr int kPrintOkStatus = 1401;
inline constexpr int kPreviewStatus = 1402;
inline constexpr int kPrintingStatus = 1403;
inline constexpr int kIndexingStatus = 1501;

}  // namespace zav::tui
