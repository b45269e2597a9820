// The printer port: one byte at a time, each answered by a status that is
// either 0 (sent) or the fault the printer reported, as the BIOS printer
// service did. The destination is chosen by the environment variable
// ZAV_PRINTER: a device path, "file:PATH" (replaced at each printing) or
// "|COMMAND ARGS" (run without a shell, reading the bytes on its standard
// input); without it the system's default printer through "lp -o raw",
// whose job is named after the printing (lp -t) so that the print queue
// says what it holds.
// A command is one job: if it stops reading or exits with a failure, the
// whole printing is lost, which End reports.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zav::platform {

// Faults, by the status bit that reported them.
inline constexpr std::uint8_t kPrinterNotAnswering = 64;  // no device, a lost job, no progress
inline constexpr std::uint8_t kPrinterIoError = 8;
inline constexpr std::uint8_t kPrinterOutOfPaper = 32;
// Not a fault: the user stopped the printing while the destination held a
// byte back and took nothing more. Every later byte of the printing
// answers the same at once, and End neither waits nor reports anything.
inline constexpr std::uint8_t kPrinterStopped = 1;

class Printer {
 public:
  virtual ~Printer() = default;
  // A printing starts: the next byte opens the destination afresh.
  virtual void Begin() = 0;
  // 0 when the byte was sent, else its fault; the same byte may be sent
  // again after a fault.
  virtual std::uint8_t Send(std::uint8_t byte) = 0;
  // The printing is over: the destination is closed and, for a command,
  // its exit awaited. 0 when everything sent was delivered, else a fault.
  virtual std::uint8_t End() = 0;
};

// Where the bytes go, read from the variable's value.
struct PrinterDestination {
  enum class Kind { kNone, kDevice, kFile, kCommand };
  Kind kind = Kind::kNone;
  std::string path;               // device or file
  std::vector<std::string> argv;  // command and its arguments
  // The option that names the job ("-t" for the default lp), followed by
  // the job's name when one is set; empty: the command is run as given.
  std::string jobNameOption;
};

// `value` null: the variable is not set.
PrinterDestination ParsePrinterDestination(const char* value);
// Splits a command line into words at blanks; single or double quotes
// group a word with its blanks. No other expansion.
std::vector<std::string> SplitCommandWords(const std::string& line);

std::unique_ptr<Printer> MakePortPrinter(const PrinterDestination& destination);

// A destination that blocks with no progress for this long reports 64.
void SetPrinterStallLimit(int milliseconds);

// Asked again and again while the destination makes the program wait (a
// full pipe, a busy device, a command still finishing): true when the user
// wants the printing stopped. A destination that still makes progress goes
// on (the printing stops at its own pace); one that takes nothing for a
// second more is left, with kPrinterStopped. None: the waits end only by
// themselves.
using PrinterStopCheck = bool (*)();
void SetPrinterStopCheck(PrinterStopCheck check);

// The name of the next printings' job (UTF-8), "ZAV - CAT01 JUNIORS";
// empty for none.
void SetPrintJobName(std::string name);
const std::string& PrintJobName();

// The printer in use: the one installed, or else the one ZAV_PRINTER
// names, made at first use.
void InstallPrinter(Printer* printer);
Printer& CurrentPrinter();

}  // namespace zav::platform
