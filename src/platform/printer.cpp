/*
 * Chooses where printing goes. CurrentPrinter prefers an installed printer; otherwise it parses
 * ZAV_PRINTER into a destination and builds a port printer from it. The job name is only stored
 * here, for the printer to read when it starts a command.
 */
#include "platform/printer.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace zav::platform {

namespace {

Printer* gInstalled = nullptr;
std::unique_ptr<Printer> gFromEnvironment;
std::string gJobName;

// Whether an executable of that name is on PATH.
bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "/usr/bin:/bin";
  for (;;) {
    const std::size_t colon = rest.find(':');
    std::string dir(rest.substr(0, colon));
    // An empty PATH entry means the current directory.
    if (dir.empty()) dir = ".";
    if (access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
  }
}

}  // namespace

std::vector<std::string> SplitCommandWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  // Kept apart from the word's text so that a quoted empty string still counts as a word.
  bool inWord = false;
  char quote = 0;
  for (char c : line) {
    if (quote != 0) {
      if (c == quote)
        quote = 0;
      else
        word += c;
    } else if (c == '\'' || c == '"') {
      // Quotes may open inside a word: a"b c"d becomes ab cd. An unclosed quote runs to the end of
      // the line.
      quote = c;
      inWord = true;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// The kind stays kNone when nothing usable is named: no lp on PATH, "file:" without a path, or "|"
// followed only by blanks.
PrinterDestination ParsePrinterDestination(const char* value) {
  PrinterDestination d;
  if (value == nullptr || *value == '\0') {
    if (OnPath("lp")) {
      d.kind = PrinterDestination::Kind::kCommand;
      d.argv = {"lp", "-o", "raw"};
      d.jobNameOption = "-t";
    }
    return d;
  }
  const std::string_view v(value);
  if (v.starts_with("file:")) {
    d.path = v.substr(5);
    if (!d.path.empty()) d.kind = PrinterDestination::Kind::kFile;
  } else if (v.starts_with("|")) {
    // jobNameOption stays empty here, so a command given by the user gets no job name added.
    d.argv = SplitCommandWords(std::string(v.substr(1)));
    if (!d.argv.empty()) d.kind = PrinterDestination::Kind::kCommand;
  } else {
    d.kind = PrinterDestination::Kind::kDevice;
    d.path = v;
  }
  return d;
}

void SetPrintJobName(std::string name) { gJobName = std::move(name); }
const std::string& PrintJobName() { return gJobName; }

void InstallPrinter(Printer* printer) { gInstalled = printer; }

// An installed printer is not owned and must outlive its use; installing null returns to the
// environment's one. That one is made once, so later changes to ZAV_PRINTER have no effect.
Printer& CurrentPrinter() {
  if (gInstalled != nullptr) return *gInstalled;
  if (!gFromEnvironment) gFromEnvironment = MakePortPrinter(ParsePrinterDestination(std::getenv("ZAV_PRINTER")));
  return *gFromEnvironment;
}

}  // namespace zav::platform
