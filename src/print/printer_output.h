// Bytes to the printer, each checked: a fault opens the error box, where
// "Recommencer" sends the same byte again and "Abandonner" gives up.
#pragma once
#include <cstdint>
#include <string_view>

#include "settings/settings.h"

namespace zav::print {

// The codes of the printer in use, loaded by ResetPrinter; they stay until
// the next one.
extern settings::PrinterCodes ActiveCodes;

// Ends a page: between two credit lines and after the last line printed.
inline constexpr std::uint8_t kFormFeed = 12;

// The error box's code for a printer fault: this base plus the fault's
// bits, 2001 (no answer) to 2128 (busy).
inline constexpr std::uint16_t kPrinterErrorBase = 2000;
inline std::uint16_t PrinterErrorCode(std::uint8_t fault) { return static_cast<std::uint16_t>(kPrinterErrorBase + fault); }

bool PrintChar(std::uint8_t c);
// Stops at the first byte given up; true for an empty text.
bool PrintText(std::string_view s);
// Loads the codes of the printer type (other types keep those loaded) and
// switches compressed, bold and underline off.
bool ResetPrinter();

// One line of a print file wrapped in the codes its first three characters
// call for, then CR LF. `creditSeen` tells whether a credit line ("ZAV...")
// was already sent in this printing: the next one starts a new page.
bool PrintFileLine(std::string_view line, bool& creditSeen);

}  // namespace zav::print
