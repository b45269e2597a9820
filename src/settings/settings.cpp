/*
 * Holds the program's current settings and the control codes built in for each known printer
 * model. The codes are constant tables handed out by reference, and resetting replaces the whole
 * record with its defaults.
 */
#include "settings/settings.h"

#include <initializer_list>

namespace zav::settings {

SettingsRecord Settings;

namespace {

// Builds the string byte by byte so that a zero is kept: {27, 45, 0} gives three bytes, where a C
// string would end after two.
std::string Bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

const PrinterCodes kNoCodes{};
const PrinterCodes kHpDeskJet{Bytes({27, 40, 115, 50, 48, 72}), Bytes({27, 40, 115, 49, 48, 72}),
                              Bytes({27, 40, 115, 51, 66}),     Bytes({27, 40, 115, 48, 66}),
                              Bytes({27, 38, 100, 51, 68}),     Bytes({27, 38, 100, 64})};
const PrinterCodes kProPrinter{Bytes({15}),        Bytes({18}),        Bytes({27, 69}),
                               Bytes({27, 70}),    Bytes({27, 45, 1}), Bytes({27, 45, 0})};
const PrinterCodes kEpsonLx{Bytes({27, 15}),     Bytes({18}),        Bytes({27, 69}),
                            Bytes({27, 70}),     Bytes({27, 45, 1}), Bytes({27, 45, 0})};

}  // namespace

bool IsKnownModel(PrinterType type) {
  return type == PrinterType::kHpDeskJet || type == PrinterType::kProPrinter || type == PrinterType::kEpsonLx;
}

// A type without a table gets the empty codes, so callers always receive a valid reference.
const PrinterCodes& BuiltInPrinterCodes(PrinterType type) {
  switch (type) {
    case PrinterType::kHpDeskJet: return kHpDeskJet;
    case PrinterType::kProPrinter: return kProPrinter;
    case PrinterType::kEpsonLx: return kEpsonLx;
    default: return kNoCodes;
  }
}

void ResetSettings() { Settings = SettingsRecord{}; }

}  // namespace zav::settings
