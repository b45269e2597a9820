#include "print/printer_output.h"

#include <string>

#include "platform/printer.h"
#include "tui/error_box.h"

namespace zav::print {

PrinterCodes ActiveCodes;

namespace {
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::uint8_t kFormFeed = 12;
}  // namespace

bool PrintChar(std::uint8_t c) {
  for (;;) {
    const std::uint8_t fault = platform::CurrentPrinter().Send(c);
    if (fault == 0) return true;
    if (!tui::ErrorBox(static_cast<std::uint16_t>(2000 + fault))) return false;
  }
}

bool PrintText(std::string_view s) {
  for (char c : s)
    if (!PrintChar(static_cast<std::uint8_t>(c))) return false;
  return true;
}

bool ResetPrinter() {
  const std::uint8_t type = PrinterType();
  if (type == kUserDefinedPrinter)
    ActiveCodes = UserPrinterCodes();
  else
    BuiltInPrinterCodes(type, ActiveCodes);
  return PrintText(ActiveCodes.compressedOff + ActiveCodes.boldOff + ActiveCodes.underlineOff);
}

bool PrintFileLine(std::string_view line, bool& creditSeen) {
  const PrinterCodes& c = ActiveCodes;
  std::string out;
  const std::string_view start = line.substr(0, 3);
  if (start == "ZAV") {
    if (creditSeen) out += static_cast<char>(kFormFeed);
    creditSeen = true;
    out += c.compressedOff + c.boldOn + c.underlineOn;
    out += line;
    out += kLineEnd;
    out += c.underlineOff + c.boldOff;
  } else if (start == "---") {
    out += c.boldOn;
    out += line;
    out += kLineEnd;
    out += c.boldOff;
  } else if (start == "- P") {
    out += c.compressedOn;
    out += line;
    out += kLineEnd;
    out += c.compressedOff;
  } else {
    out += line;
    out += kLineEnd;
  }
  return PrintText(out);
}

}  // namespace zav::print
