// The program's settings: what the options file holds and the options
// dialog changes. The timers, the printing and the mouse read them here;
// nothing keeps a copy of its own.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/rules.h"

namespace zav::settings {

enum class PrinterType : std::uint8_t {
  kNone = 0,
  kHpDeskJet = 1,
  kProPrinter = 2,
  kEpsonLx = 3,
  kUserDefined = 255,
};

// The six control-code sequences, in the order of the options file.
enum PrinterCode : std::uint8_t {
  kCompressedOn,
  kCompressedOff,
  kBoldOn,
  kBoldOff,
  kUnderlineOn,
  kUnderlineOff,
  kPrinterCodeCount,
};

// A code sequence: raw bytes sent to the printer, at most 255 of them.
constexpr std::size_t kMaxCodeLength = 255;
using PrinterCodes = std::array<std::string, kPrinterCodeCount>;

struct SettingsRecord {
  // The mouse option as the organizer chose it. Whether the mouse actually
  // works this run is MouseInfo.inUse: a mouse that could not start stays
  // wanted and is written back as such.
  bool mouseWanted = true;
  std::uint8_t autosaveDelay = 15;     // minutes, 0 = no automatic save
  std::uint8_t screenSaverDelay = 3;   // minutes, 0 = no screen saver
  PrinterType printerType = PrinterType::kNone;
  PrinterCodes printerCodes;           // the codes of a user-defined printer
  bool saveOptions = true;             // write the options file at the end
  // The rules results are checked, pool matches ordered and pools ranked
  // by; classic unless the organizer chose the current ones.
  core::Rules rules = core::Rules::kClassic;

  bool operator==(const SettingsRecord&) const = default;
};

extern SettingsRecord Settings;

// The built-in sequences of the three known models; for any other type,
// empty sequences.
const PrinterCodes& BuiltInPrinterCodes(PrinterType type);
bool IsKnownModel(PrinterType type);

// Back to the defaults (tests).
void ResetSettings();

}  // namespace zav::settings
