/*
 * Holds the printer type and the user's codes in memory, and supplies the built-in codes by type
 * number.
 */
#include "print/printer_settings.h"

namespace zav::print {

namespace {
std::uint8_t gType = kNoPrinter;
PrinterCodes gUser;
}  // namespace

std::uint8_t PrinterType() { return gType; }
const PrinterCodes& UserPrinterCodes() { return gUser; }

void SetPrinterSettings(std::uint8_t type, const PrinterCodes& user) {
  gType = type;
  gUser = user;
}

bool BuiltInPrinterCodes(std::uint8_t type, PrinterCodes& codes) {
  switch (type) {
    case 1:
      codes = {"\x1b(s20H", "\x1b(s10H", "\x1b(s3B", "\x1b(s0B", "\x1b&d3D", "\x1b&d@"};
      return true;
    case 2:
      // "E" and "F" are separate literals because they are hex digits and would be absorbed into
      // the escape before them. The length 3 keeps the final zero byte, where a plain literal
      // would end.
      codes = {"\x0f", "\x12", "\x1b" "E", "\x1b" "F", std::string("\x1b-\x01", 3), std::string("\x1b-\x00", 3)};
      return true;
    case 3:
      codes = {"\x1b\x0f", "\x12", "\x1b" "E", "\x1b" "F", std::string("\x1b-\x01", 3), std::string("\x1b-\x00", 3)};
      return true;
    default:
      return false;
  }
}

}  // namespace zav::print
