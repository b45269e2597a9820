// Every name of a numbered text leads to a text of its table: a name with
// a mistyped number would open the generic box or a blank line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tui/message_numbers.h"
#include "tui/message_texts.h"
#include "tui/status_numbers.h"
#include "tui/status_texts.h"
#include "tui/title_numbers.h"

namespace zav::tui {
namespace {

// Finding no character other than a space gives npos, so an empty text counts as blank just like a
// row of spaces.
bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// A found box carries the number that was asked for, while the generic box gives itself away by a
// different one. That makes the number enough to tell a hit from a miss, without comparing any
// wording.
TEST(TextNamesTest, EveryBoxNameHasItsBox) {
  // The names are listed by hand: a new box name is checked only once it is added here. EXPECT_EQ
  // lets the loop go on after a miss, so one run reports each wrong number.
  for (int number :
       {kFolderInUseBox, kFolderProtectedBox, kResumeTournamentBox, kDeleteCategoryBox, kChangeStartingSituationBox,
        kNameAndSituationNeededBox, kSituationIncompatibleBox, kResetHistoryBox, kConfirmRestoreBox, kConfirmQuitBox, kSaveBeforeQuitBox, kFullAt128Box, kFullAt64Box,
        kFullAt32Box, kFullAt16Box, kFullAt8Box, kFullAt4Box, kFullAtFinalBox, kDeletePlayerBox, kRankingByPoolBox,
        kAbandonSelectionBox, kSelectionFullBox, kRoundNotOverBox, kNextSituationIncompatibleBox, kAlreadyDividedBox,
        kDivisionErasesMatchesBox, kAbandonDistributionBox, kAbandonMatchCreationBox, kRecreateMatchListBox,
        kNeed128PlayersBox, kNeed64PlayersBox, kNeed32PlayersBox, kNeed16PlayersBox, kNeed8PlayersBox,
        kNeed4PlayersBox, kNeedFinalPlayersBox, kBadPoolNumbersBox, kImpossibleSet1Box, kImpossibleSet2Box,
        kImpossibleSet3Box, kImpossibleSet4Box, kImpossibleSet5Box, kImpossibleSetCountBox, kNoPrinterBox,
        kNoFinalBox, kConfirmPrintBox})
    EXPECT_EQ(FindMessage(number).number, number);
}

// A status lookup returns just the text, with no number to compare, so blankness is the only sign
// of a miss. The test shows that a text exists for the name, not that it is the fitting one.
TEST(TextNamesTest, EveryStatusNameHasItsLine) {
  // The saving steps belong in this list because they have texts; the three restoring steps would
  // fail here and have their own test below. The number is streamed because EXPECT_FALSE alone
  // would print only the expression.
  for (int number :
       {kCreateCategoryStatus,      kDestroyCategoryStatus,  kCategoryParametersStatus, kManageCategoryStatus,
        kPrintResultsStatus,        kSaveStatus,             kRestoreStatus,            kOptionsStatus,
        kQuitStatus,                kCategoryChooserStatus,  kCategoryNameStatus,       kStartingSituationStatus,
        kCategoryOkStatus,          kCategoryCancelStatus,   kSituationPickerStatus,    kRegisterPlayerStatus,
        kDeletePlayerStatus,        kChangePlayerStatus,     kRankingStatus,            kPoolDivisionStatus,
        kMatchCreationStatus,       kResultEntryStatus,      kNextRoundStatus,          kBackToMainMenuStatus,
        kPlayerPickerStatus,        kLastNameStatus,         kFirstNameStatus,          kAgeStatus,
        kClubStatus,                kPlayerOkStatus,         kPlayerCancelStatus,       kRankingEscapeStatus,
        kPlayersToDistributeStatus, kPoolCountStatus,        kPoolCountOkStatus,        kPoolCountCancelStatus,
        kPoolNumberStatus,          kPoolContentsStatus,     kPoolNumberOkStatus,       kPoolNumberCancelStatus,
        kPairingStatus,             kResultsListStatus,      kPlayer1ScoresStatus,      kPlayer2ScoresStatus,
        kResultOkStatus,            kResultCancelStatus,     kSelectionStatus,          kNextRoundPickerStatus,
        kSaveDoneStatus,            kSavingCategoriesStatus, kSavingPlayersStatus,      kSavingMatchesStatus,
        kOptionBoxStatus,           kOptionNumberStatus,     kPrinterCodesStatus,       kOptionsOkStatus,
        kOptionsCancelStatus,       kHelpViewerStatus,       kHelpContentsStatus,       kDebugBoxStatus,
        kMessageYesNoStatus,        kMessageOkStatus,        kErrorRetryStatus,         kErrorOkStatus,
        kPrintOkStatus,             kPreviewStatus,          kPrintingStatus,           kIndexingStatus})
    EXPECT_FALSE(Blank(StatusText(number))) << number;
}

// The restore's steps have numbers but no text: the line goes blank.
TEST(TextNamesTest, TheRestoreStepsBlankTheStatusLine) {
  // If one of these steps is ever given a text, this check fails, and its name should then move to
  // the list of the test above.
  for (int number : {kRestoringCategoriesStatus, kRestoringPlayersStatus, kRestoringMatchesStatus})
    EXPECT_TRUE(Blank(StatusText(number))) << number;
}

// Titles are looked up like status texts, by number and with spaces for an unknown one, so the
// same blank check serves.
TEST(TextNamesTest, EveryTitleNameHasItsTitle) {
  // As with the other lists, a name left out here goes unchecked, so a new title name needs its
  // entry.
  for (int number : {kCategoryCreationTitle, kCategoryDestructionTitle, kCategoryChangeTitle, kCategoryManagementTitle,
                     kSaveTitle, kRestoreTitle, kOptionsTitle, kQuitTitle, kPrintingTitle, kPlayerSelectionTitle,
                     kPlayerRegistrationTitle, kPlayerDeletionTitle, kPlayerChangeTitle, kRankingTitle,
                     kPoolDivisionTitle, kPoolDistributionTitle, kMatchListTitle, kResultsTitle, kNextRoundTitle,
                     kHelpTitle, kCategorySelectionTitle})
    EXPECT_FALSE(Blank(TitleText(number))) << number;
}

}  // namespace
}  // namespace zav::tui
