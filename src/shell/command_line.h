// The command line: the colour-scheme switches, the options that run a
// command without a terminal (help, version, export, import) and the
// tournament folder, read into one value before anything is drawn.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zav::shell {

inline constexpr std::uint8_t kMonoSwitch = 1, kGreySwitch = 2, kColourSwitch = 4;

// Bit 0 monochrome, bit 1 grey, bit 2 colour; other arguments are ignored
// (the whole line has been checked by ParseCommandLine before).
std::uint8_t ReadCommandLine(int argc, const char* const* argv);

// The scheme after the switches: monochrome beats grey beats colour, and
// without a switch the detected scheme stands. Grey screens use the
// monochrome colours.
std::uint8_t SchemeWithSwitches(std::uint8_t detected, std::uint8_t flags);

// What the command line asks for. A switch word is one of MONO, GRIS,
// COULEUR, COLOR in any case, bare or after "/" (a folder named so is given
// as ./MONO); a word beginning with "--" is an option ("--name value" or
// "--name=value"), and after a lone "--" every word is a folder; any other
// word is the tournament folder.
struct CommandLine {
  std::uint8_t switches = 0;
  bool help = false;
  bool version = false;
  std::string folder;  // the tournament folder; empty: the current one
  bool exportPages = false;
  std::string exportFolder;  // --export DIR, as given
  bool watch = false;
  bool importPlayers = false;
  std::string importFile;  // --import FILE, as given
  int category = 0;        // --category N, 1 to 20; 0 when not given
  bool dryRun = false;
  std::string error;  // why the line is refused (exit 2); empty when it stands
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// `zav --help`: the usage in French, then in English.
std::string_view UsageText();

}  // namespace zav::shell

namespace zav::shell {

// Makes the relative paths of --export and --import absolute from the
// current folder, the one zav was started in: call it before entering the
// tournament folder.
void ResolveFromStartFolder(CommandLine& line);

// Enters the tournament folder when one was given. Empty when done (or
// nothing to do), else why it cannot be entered.
std::string EnterTournamentFolder(const CommandLine& line);

}  // namespace zav::shell
