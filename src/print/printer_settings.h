// What printing reads of the program's settings: the printer type and the
// codes of a user-defined printer.
#pragma once
#include <cstdint>
#include <string>

namespace zav::print {

// Printer types.
inline constexpr std::uint8_t kNoPrinter = 0;
inline constexpr std::uint8_t kUserDefinedPrinter = 255;

// The six control sequences of a printer, as bytes.
struct PrinterCodes {
  std::string compressedOn, compressedOff, boldOn, boldOff, underlineOn, underlineOff;
  friend bool operator==(const PrinterCodes&, const PrinterCodes&) = default;
};

std::uint8_t PrinterType();
const PrinterCodes& UserPrinterCodes();
// Until the options are read (and in tests): the values above.
void SetPrinterSettings(std::uint8_t type, const PrinterCodes& user);

// The built-in sequences of types 1 (HP DeskJet), 2 (ProPrinter) and
// 3 (Epson LX); false for any other type.
bool BuiltInPrinterCodes(std::uint8_t type, PrinterCodes& codes);

}  // namespace zav::print
