/*
 * Sends text to the printer byte by byte and chooses the control codes that surround each line of
 * a print file. ResetPrinter has to run before the lines, as it loads the codes PrintFileLine
 * uses.
 */
#include "print/printer_output.h"

#include <string>

#include "platform/printer.h"
#include "tui/error_box.h"

namespace zav::print {

settings::PrinterCodes ActiveCodes;

namespace {
constexpr std::string_view kLineEnd = "\r\n";
}  // namespace

bool PrintChar(std::uint8_t c) {
  for (;;) {
    const std::uint8_t fault = platform::CurrentPrinter().Send(c);
    if (fault == 0) return true;
    if (fault == platform::kPrinterStopped) return false;  // Escape: no question asked
    if (!tui::ErrorBox(PrinterErrorCode(fault))) return false;
  }
}

bool PrintText(std::string_view s) {
  for (char c : s)
    if (!PrintChar(static_cast<std::uint8_t>(c))) return false;
  return true;
}

bool ResetPrinter() {
  const settings::PrinterType type = settings::Settings.printerType;
  if (type == settings::PrinterType::kUserDefined)
    ActiveCodes = settings::Settings.printerCodes;
  else if (settings::IsKnownModel(type))
    ActiveCodes = settings::BuiltInPrinterCodes(type);
  const settings::PrinterCodes& c = ActiveCodes;
  return PrintText(c[settings::kCompressedOff] + c[settings::kBoldOff] + c[settings::kUnderlineOff]);
}

bool PrintFileLine(std::string_view line, bool& creditSeen) {
  const settings::PrinterCodes& c = ActiveCodes;
  using namespace settings;  // the code names
  std::string out;
  // Shorter lines are fine here: an empty one matches no case and goes out as a bare line end.
  const std::string_view start = line.substr(0, 3);
  if (start == "ZAV") {
    // The first credit line sends no form feed, which would eject a blank page.
    if (creditSeen) out += static_cast<char>(kFormFeed);
    creditSeen = true;
    out += c[kCompressedOff] + c[kBoldOn] + c[kUnderlineOn];
    out += line;
    out += kLineEnd;
    out += c[kUnderlineOff] + c[kBoldOff];
  } else if (start == "---") {
    out += c[kBoldOn];
    out += line;
    out += kLineEnd;
    out += c[kBoldOff];
  } else if (start == "- P") {
    // Meant for the pool headings of the report, which begin with "- Poule".
    out += c[kCompressedOn];
    out += line;
    out += kLineEnd;
    out += c[kCompressedOff];
  } else {
    out += line;
    out += kLineEnd;
  }
  return PrintText(out);
}

}  // namespace zav::print
