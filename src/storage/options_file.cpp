#include "storage/options_file.h"

#include <array>
#include <cstdint>

#include "storage/directory.h"
#include "storage/file_slots.h"

namespace zav::storage {

namespace {

using settings::PrinterType;

struct CodeKey {
  const char* key;
  settings::PrinterCode code;
};
constexpr std::array<CodeKey, settings::kPrinterCodeCount> kCodeKeys{{
    {"CompressedOn=", settings::kCompressedOn},
    {"CompressedOff=", settings::kCompressedOff},
    {"BoldOn=", settings::kBoldOn},
    {"BoldOff=", settings::kBoldOff},
    {"UnderlineOn=", settings::kUnderlineOn},
    {"UnderlineOff=", settings::kUnderlineOff},
}};

struct PrinterName {
  const char* name;
  PrinterType type;
};
constexpr std::array<PrinterName, 4> kPrinterNames{{
    {"HPDESKJET", PrinterType::kHpDeskJet},
    {"PROPRINTER", PrinterType::kProPrinter},
    {"EPSONLX", PrinterType::kEpsonLx},
    {"USERDEFINED", PrinterType::kUserDefined},
}};

constexpr const char* kCurrentRules = "CURRENT";
constexpr const char* kClassicRules = "CLASSIC";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value after `key` when the line starts with it.
bool After(std::string_view line, std::string_view key, std::string_view& value) {
  if (line.substr(0, key.size()) != key) return false;
  value = line.substr(key.size());
  return true;
}

bool SaysOn(std::string_view value) { return value.substr(0, 2) == "ON"; }

// The two characters after the key as a number of minutes: one or two
// digits and nothing else, or the default.
std::uint8_t Delay(std::string_view value, std::uint8_t fallback) {
  value = value.substr(0, 2);
  if (value.empty()) return fallback;
  int minutes = 0;
  for (char c : value) {
    if (!IsDigit(c)) return fallback;
    minutes = minutes * 10 + (c - '0');
  }
  return static_cast<std::uint8_t>(minutes);
}

std::string TwoDigits(std::uint8_t minutes) {
  const int m = minutes % 100;  // the dialog keeps delays under 100
  return {static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10)};
}

// A line holds 255 characters: a code text too long for its line keeps
// its whole numbers, never a number cut in the middle.
std::string CodeLine(std::string_view key, std::string_view codes) {
  std::string line = std::string(key) + FormatCodeText(codes);
  if (line.size() > kMaxLine) {
    const std::size_t blank = line.rfind(' ', kMaxLine - 1);
    line.resize(blank == std::string::npos ? key.size() : blank + 1);
  }
  return line;
}

const char* PrinterText(PrinterType type) {
  for (const PrinterName& p : kPrinterNames)
    if (p.type == type) return p.name;
  return "NONE";
}

}  // namespace

std::string FormatCodeText(std::string_view codes) {
  std::string text;
  for (char c : codes) {
    text += std::to_string(static_cast<unsigned char>(c));
    text += ' ';
  }
  return text;
}

std::string ParseCodeText(std::string_view text) {
  std::string codes;
  unsigned value = 0;  // the item's low eight bits so far
  bool digits = true;  // the item holds only digits
  bool empty = true;
  auto endItem = [&] {
    if (codes.size() < settings::kMaxCodeLength) codes.push_back(static_cast<char>(digits && !empty ? value : 0));
    value = 0;
    digits = true;
    empty = true;
  };
  for (char c : text) {
    if (c == ' ') {
      endItem();
      continue;
    }
    empty = false;
    if (IsDigit(c))
      value = (value * 10 + static_cast<unsigned>(c - '0')) & 0xFF;
    else
      digits = false;
  }
  if (!empty) endItem();
  return codes;
}

void ApplyOptionsLine(std::string_view line, settings::SettingsRecord& settings) {
  // A CR left at the end (a line ended by CR CR LF, or a last line with no
  // LF) is no part of the value.
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::string_view value;
  if (After(line, "MouseDriver=", value)) {
    settings.mouseWanted = SaysOn(value);
    return;
  }
  if (After(line, "AutoSaveDelay=", value)) {
    settings.autosaveDelay = Delay(value, settings::SettingsRecord{}.autosaveDelay);
    return;
  }
  if (After(line, "Printer=", value)) {
    for (const PrinterName& p : kPrinterNames) {
      if (value.substr(0, std::string_view(p.name).size()) == p.name) {
        settings.printerType = p.type;
        return;
      }
    }
    return;
  }
  for (const CodeKey& k : kCodeKeys) {
    if (After(line, k.key, value)) {
      settings.printerCodes[k.code] = ParseCodeText(value);
      return;
    }
  }
  if (After(line, "SaveOptions=", value)) {
    settings.saveOptions = SaysOn(value);
    return;
  }
  if (After(line, "Rules=", value)) {
    settings.rules = value == kCurrentRules ? core::Rules::kCurrent : core::Rules::kClassic;
    return;
  }
  if (After(line, "ScreenSaveDelay=", value)) settings.screenSaverDelay = Delay(value, settings::SettingsRecord{}.screenSaverDelay);
}

std::vector<std::string> OptionsLines(const settings::SettingsRecord& settings) {
  std::vector<std::string> lines;
  lines.push_back("Version=1.20");
  lines.push_back(std::string("MouseDriver=") + (settings.mouseWanted ? "ON" : "OFF"));
  lines.push_back("AutoSaveDelay=" + TwoDigits(settings.autosaveDelay));
  lines.push_back("ScreenSaveDelay=" + TwoDigits(settings.screenSaverDelay));
  lines.push_back(std::string("Printer=") + PrinterText(settings.printerType));
  if (settings.printerType == PrinterType::kUserDefined)
    for (const CodeKey& k : kCodeKeys) lines.push_back(CodeLine(k.key, settings.printerCodes[k.code]));
  lines.push_back(std::string("SaveOptions=") + (settings.saveOptions ? "ON" : "OFF"));
  // The last line: a file of before the rules existed has none, and means
  // the classic ones.
  lines.push_back(std::string("Rules=") + (settings.rules == core::Rules::kCurrent ? kCurrentRules : kClassicRules));
  return lines;
}

void ReadOptions() {
  BindFile(kOptionsSlot, kOptionsFile);
  if (!OpenFile(kOptionsSlot, NeverAgain)) return;
  // A read error ends the reading; what was read so far stands.
  while (!AtEnd(kOptionsSlot) && ReadItem(kOptionsSlot, NeverAgain)) ApplyOptionsLine(LineBuffer(kOptionsSlot), settings::Settings);
  CloseFile(kOptionsSlot, NeverAgain);
  if (settings::IsKnownModel(settings::Settings.printerType))
    settings::Settings.printerCodes = settings::BuiltInPrinterCodes(settings::Settings.printerType);
}

void WriteOptions() {
  const std::vector<std::string> lines = OptionsLines(settings::Settings);
  // Never an error box: the earlier file stays when this one fails.
  const FileResult replaced = ReplaceWholeFile(kOptionsSlot, kOptionsScratch, kOptionsFile, kOptionsScratch, [&] {
    for (const std::string& line : lines) {
      LineBuffer(kOptionsSlot) = line;
      if (FileResult r = WriteItem(kOptionsSlot, NeverAgain); !r) return r;
    }
    return Succeeded(kOptionsScratch);
  }, NeverAgain, kOptionsBackup);
  if (replaced) SyncDirectory();
}

void WriteOptionsAtEnd() {
  if (settings::Settings.saveOptions) WriteOptions();
}

}  // namespace zav::storage
