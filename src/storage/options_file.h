// The options file ZAV.INI in the current directory: read once during the
// splash screen, written once at shutdown when the save-options flag is on.
// Neither ever reports an error: a missing or unreadable file leaves the
// settings as they are, a failed write leaves the earlier file in place.
//
// Lines end with CR LF (LF alone is read too) and have the form key=value,
// keys matched exactly, case included, at the start of the line:
//   Version=1.20
//   MouseDriver=ON | OFF
//   AutoSaveDelay=NN      ScreenSaveDelay=NN      (two digits, minutes)
//   Printer=NONE | HPDESKJET | PROPRINTER | EPSONLX | USERDEFINED
//   CompressedOn= ... UnderlineOff=   (code texts, user-defined printer only)
//   SaveOptions=ON | OFF
//   Rules=CLASSIC | CURRENT   (anything else, or no line, is CLASSIC)
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"

namespace zav::storage {

inline constexpr const char* kOptionsFile = "ZAV.INI";
inline constexpr const char* kOptionsBackup = "ZAV.I~I";
// Where the new file is written before it takes the place of the old one.
inline constexpr const char* kOptionsScratch = "ZAV.INI.new";

// Reads ZAV.INI into settings::Settings.
void ReadOptions();
// Writes settings::Settings to ZAV.INI: the new file is written whole beside
// the old one, the old one is kept as ZAV.I~I, then the new one is renamed
// into place; when the new file cannot be written nothing changes.
void WriteOptions();
// At the program's end, however it ends: WriteOptions when the
// save-options flag is on.
void WriteOptionsAtEnd();

// One line's effect on the settings (the line without its end).
void ApplyOptionsLine(std::string_view line, settings::SettingsRecord& settings);
// The lines WriteOptions writes, without their ends.
std::vector<std::string> OptionsLines(const settings::SettingsRecord& settings);

// A code sequence as text: each byte in decimal followed by one blank.
std::string FormatCodeText(std::string_view codes);
// Back from the text: blank-separated decimal numbers, each keeping its low
// eight bits; an item that is not all digits (an empty one between two
// blanks included) gives 0; a final empty item adds nothing. At most
// settings::kMaxCodeLength bytes.
std::string ParseCodeText(std::string_view text);

}  // namespace zav::storage
