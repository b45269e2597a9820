// Help topics: the line of ZAV.HLP where F1 on each screen opens the help.
// Every screen names its topic here; the help file's sections start on
// these lines.
#pragma once

namespace zav::tui::topic {

inline constexpr int kStartUp = 0;  // shown from line 1
inline constexpr int kMainMenu = 503;
inline constexpr int kCategoryChooser = 615;
inline constexpr int kCategoryCreation = 649;
inline constexpr int kSituationPicker = 681;
inline constexpr int kCategoryChange = 700;
inline constexpr int kPrinting = 734;
inline constexpr int kSave = 791;
inline constexpr int kRestore = 805;
inline constexpr int kOptions = 826;
inline constexpr int kOptionRules = 848;
inline constexpr int kOptionMouse = 859;
inline constexpr int kOptionAutosave = 868;
inline constexpr int kOptionScreenSaver = 879;
inline constexpr int kOptionPrinter = 888;
inline constexpr int kOptionPrinterCodes = 898;
inline constexpr int kOptionSaveOptions = 932;
inline constexpr int kManagementMenu = 958;
inline constexpr int kPlayerPicker = 1091;
inline constexpr int kPlayerDialog = 1117;
inline constexpr int kRanking = 1185;
inline constexpr int kPoolCount = 1262;
inline constexpr int kPlayersToDistribute = 1281;
inline constexpr int kPoolNumber = 1297;
inline constexpr int kPairing = 1339;
inline constexpr int kResultsList = 1360;
inline constexpr int kResultDialog = 1393;
inline constexpr int kNextRound = 1415;  // Ctrl-F4 in the next-round picker
inline constexpr int kNextRoundPicker = 1442;
inline constexpr int kSelection = 1502;
inline constexpr int kDebugBox = 2049;

}  // namespace zav::tui::topic
