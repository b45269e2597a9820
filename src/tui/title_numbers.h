// The names of the numbered screen titles (status_texts.cpp holds their
// texts), by screen. A screen shows its title by its name.
#pragma once

namespace zav::tui {

// Main menu screens
inline constexpr int kCategorySelectionTitle = 0;
inline constexpr int kCategoryCreationTitle = 1;
inline constexpr int kCategoryDestructionTitle = 2;
inline constexpr int kCategoryChangeTitle = 3;
inline constexpr int kCategoryManagementTitle = 4;
inline constexpr int kSaveTitle = 5;
inline constexpr int kRestoreTitle = 6;
inline constexpr int kOptionsTitle = 7;
inline constexpr int kQuitTitle = 8;
inline constexpr int kPrintingTitle = 9;

// Management menu screens
inline constexpr int kPlayerSelectionTitle = 400;
inline constexpr int kPlayerRegistrationTitle = 410;
inline constexpr int kPlayerDeletionTitle = 420;
inline constexpr int kPlayerChangeTitle = 430;
inline constexpr int kRankingTitle = 440;
inline constexpr int kPoolDivisionTitle = 450;
inline constexpr int kPoolDistributionTitle = 451;
inline constexpr int kMatchListTitle = 460;
inline constexpr int kResultsTitle = 470;
inline constexpr int kNextRoundTitle = 480;

// Help viewer
inline constexpr int kHelpTitle = 800;

}  // namespace zav::tui
