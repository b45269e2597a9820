// The colours of every screen, named by their use. A use that differs by
// scheme is a pair (monochrome, colour) read through Pick; a use that is
// the same in both schemes is a plain colour.
#pragma once
#include <cstdint>

#include "tui/colour_scheme.h"

namespace zav::tui {

// The sixteen text colours.
inline constexpr std::uint8_t kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6,
                              kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
                              kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15;

// The attribute bit that makes a foreground blink.
inline constexpr std::uint8_t kBlink = 128;

// The screen under the boxes and menus: light grey on black.
inline constexpr std::uint8_t kScreenBackground = kBlack, kScreenForeground = kLightGrey;

// A box's shadow: light grey on black over what it covers.
inline constexpr std::uint8_t kShadowBackground = kBlack, kShadowForeground = kLightGrey;

// The screen saver: black on black.
inline constexpr std::uint8_t kScreenSaverColour = kBlack;

struct SchemeColour {
  std::uint8_t mono, colour;
};

inline std::uint8_t Pick(SchemeColour c) { return Pick(c.mono, c.colour); }

// Frames and texts of every box, dialog and window; their titles, the
// values and buttons of their items, the text on a focus bar and the
// scroll marks of a list in white.
inline constexpr SchemeColour kBoxForeground{kBlack, kYellow};
inline constexpr std::uint8_t kBoxTitle = kWhite, kBoxValue = kWhite, kFocusForeground = kWhite, kScrollMarks = kWhite;

// Dialogs and lists on blue: category list and dialog, player dialog, pool
// count, options, next round picker, the left window of the pairing and
// the management menu's panel; the focus bar on them.
inline constexpr SchemeColour kDialogBackground{kLightGrey, kBlue};
inline constexpr SchemeColour kDialogFocus{kBlack, kBrown};

// The message box and the windows drawn like it: pool contents, pool
// number, result dialog, the right window of the pairing, the help's
// table of contents; the focus bar on them.
inline constexpr SchemeColour kMessageBackground{kLightGrey, kMagenta};
inline constexpr SchemeColour kMessageFocus{kBlack, kGreen};

// The error box and its focus bar.
inline constexpr SchemeColour kErrorBackground{kLightGrey, kRed};
inline constexpr SchemeColour kErrorFocus{kBlack, kCyan};

// The progress box.
inline constexpr SchemeColour kProgressBackground{kLightGrey, kGreen};

// The save and restore boxes: on the progress box's green, the step that
// runs and the lit OK button on magenta.
inline constexpr SchemeColour kStepBackground{kBlack, kMagenta};

// The status line (row 24) and the screen title (row 0).
inline constexpr SchemeColour kStatusForeground{kBlack, kYellow};
inline constexpr SchemeColour kStatusBackground{kLightGrey, kCyan};
inline constexpr std::uint8_t kTitleForeground = kWhite;

// The main and management menus: the box (and the main menu's top and
// bottom rows), the bar, the management menu's values beside its entries.
inline constexpr SchemeColour kMenuBackground{kLightGrey, kCyan};
inline constexpr SchemeColour kMenuBar{kBlack, kRed};
inline constexpr SchemeColour kMenuValue{kWhite, kLightCyan};

// The situation picker: a box on light grey with a black bar.
inline constexpr std::uint8_t kPickerBackground = kLightGrey, kPickerBar = kBlack;

// The help viewer and the print preview: black text on light grey, the
// title in white.
inline constexpr std::uint8_t kViewerBackground = kLightGrey, kViewerText = kBlack, kViewerTitle = kWhite;

// The debug box: on light grey in both schemes, its OK button on black.
inline constexpr std::uint8_t kDebugBoxBackground = kLightGrey, kDebugBoxButton = kBlack;

// The splash screen and the options dialog's wait box drawn like it.
inline constexpr SchemeColour kSplashBackground{kBlack, kCyan};
inline constexpr SchemeColour kSplashLogo{kWhite, kYellow};
inline constexpr SchemeColour kSplashText{kLightGrey, kBlack};
inline constexpr std::uint8_t kSplashName = kWhite;  // the product and its version

}  // namespace zav::tui
