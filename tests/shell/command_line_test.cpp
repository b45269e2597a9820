/*
 * Checks how the words after the program name become switches, options, a folder or an error.
 * ReadCommandLine yields only the switch bits, which SchemeWithSwitches combines with the detected
 * scheme; ParseCommandLine yields the whole CommandLine, whose error is empty when the line is
 * accepted. The tables list the words without the program name, which the tests put in front.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tui/colour_scheme.h"

namespace zav::shell {
namespace {

using tui::kColourScheme;
using tui::kMonochromeScheme;

// A switch counts with or without its slash and in either case. Grey and mono both lead to the
// monochrome scheme and win over colour: /COLOR /MONO sets both bits and still gives monochrome.
// Near misses such as -mono or /COLOURS set no bit, so the detected scheme stays.
TEST(CommandLineTest, SwitchesInAnyCaseAndTheirPrecedence) {
  struct Case {
    std::vector<const char*> args;
    std::uint8_t detected;
    std::uint8_t flags;
    std::uint8_t scheme;
  };
  const std::vector<Case> cases = {
      {{}, kColourScheme, 0, kColourScheme},
      {{}, kMonochromeScheme, 0, kMonochromeScheme},
      {{"/mono"}, kColourScheme, kMonoSwitch, kMonochromeScheme},
      {{"Mono"}, kColourScheme, kMonoSwitch, kMonochromeScheme},
      {{"/GRIS"}, kColourScheme, kGreySwitch, kMonochromeScheme},
      {{"/couleur"}, kMonochromeScheme, kColourSwitch, kColourScheme},
      {{"color"}, kMonochromeScheme, kColourSwitch, kColourScheme},
      {{"/COLOR", "/MONO"}, kColourScheme, kColourSwitch | kMonoSwitch, kMonochromeScheme},
      {{"/GRIS", "/COULEUR"}, kColourScheme, kGreySwitch | kColourSwitch, kMonochromeScheme},
      {{"/monochrome", "-mono", "/COLOURS", "x"}, kColourScheme, 0, kColourScheme},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"zav"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::uint8_t flags = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(flags, c.flags) << argv.size();
    EXPECT_EQ(SchemeWithSwitches(c.detected, flags), c.scheme) << argv.size();
  }
}

// Takes the words by value, so the program name can be inserted in front while the caller's table
// stays as it was.
CommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "zav");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, OptionsFolderAndSwitchesIntoOneValue) {
  CommandLine line = Parse({"/mono", "Tournoi 2026"});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.switches, kMonoSwitch);
  EXPECT_EQ(line.folder, "Tournoi 2026");

  line = Parse({"--dossier", "MONO", "couleur"});  // the value of --dossier is no switch
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.folder, "MONO");
  EXPECT_EQ(line.switches, kColourSwitch);
  // ReadCommandLine has to skip the value of --dossier too, or a folder named MONO would change
  // the scheme.
  const std::vector<const char*> argv = {"zav", "--dossier", "MONO"};
  EXPECT_EQ(ReadCommandLine(3, argv.data()), 0);

  // A path in front keeps a folder called MONO from being read as a switch.
  line = Parse({"./MONO"});
  EXPECT_EQ(line.folder, "./MONO");
  EXPECT_EQ(line.switches, 0);
  line = Parse({"--", "--help"});  // after "--", every word is a folder
  EXPECT_EQ(line.error, "");
  EXPECT_FALSE(line.help);
  EXPECT_EQ(line.folder, "--help");
  // A leading slash alone makes no switch; a word that matches none is the folder.
  line = Parse({"/srv/tournoi"});
  EXPECT_EQ(line.folder, "/srv/tournoi");

  // --export takes the next word as its value and --watch takes none, so "salle" is left over as
  // the tournament folder.
  line = Parse({"--export", "pages", "--watch", "salle"});
  EXPECT_EQ(line.error, "");
  EXPECT_TRUE(line.exportPages);
  EXPECT_EQ(line.exportFolder, "pages");
  EXPECT_TRUE(line.watch);
  EXPECT_EQ(line.folder, "salle");

  // A value may follow an equals sign or come as the next word.
  line = Parse({"--import=joueurs.csv", "--category", "7", "--dry-run"});
  EXPECT_EQ(line.error, "");
  EXPECT_TRUE(line.importPlayers);
  EXPECT_EQ(line.importFile, "joueurs.csv");
  EXPECT_EQ(line.category, 7);
  EXPECT_TRUE(line.dryRun);
  EXPECT_EQ(line.folder, "");

  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_TRUE(Parse({"--version", "/gris"}).version);
  EXPECT_TRUE(Parse({"--help", "--watch"}).error.empty());  // help stands above the combinations
}

// The messages must match exactly. An unknown option is reported even beside --help, an empty
// value after the equals sign counts as missing, and the category must be a whole number from 1 to
// 20, so 3x is refused rather than read as 3.
TEST(CommandLineTest, RefusedLinesSayWhy) {
  struct Case {
    std::vector<const char*> args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--colour"}, "option inconnue : « --colour »"},
      {{"--help", "--bogus"}, "option inconnue : « --bogus »"},
      {{"--export"}, "l'option --export demande un dossier"},
      {{"--export="}, "l'option --export demande un dossier"},
      {{"--import", "a.csv", "--category"}, "l'option --category demande un numéro de catégorie"},
      {{"--watch=1", "--export", "p"}, "l'option --watch ne prend pas de valeur"},
      {{"--import", "a.csv", "--category", "21"}, "--category : « 21 » n'est pas un numéro de catégorie (1 à 20)"},
      {{"--import", "a.csv", "--category", "0"}, "--category : « 0 » n'est pas un numéro de catégorie (1 à 20)"},
      {{"--import", "a.csv", "--category", "3x"}, "--category : « 3x » n'est pas un numéro de catégorie (1 à 20)"},
      {{"--import", "a.csv"}, "--import demande aussi --category N"},
      {{"--category", "2"}, "--category ne va qu'avec --import FICHIER"},
      {{"--dry-run"}, "--dry-run ne va qu'avec --import FICHIER"},
      {{"--watch"}, "--watch ne va qu'avec --export DOSSIER"},
      {{"--export", "p", "--import", "a.csv", "--category", "1"}, "--export et --import ne vont pas ensemble"},
      {{"--export", "p", "--export", "q"}, "l'option --export est donnée deux fois"},
      {{"a", "b"}, "un seul dossier de tournoi : « a » ou « b » ?"},
      {{"--dossier", "a", "b"}, "un seul dossier de tournoi : « a » ou « b » ?"},
      {{""}, "le nom du dossier de tournoi est vide"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.args).error, c.error) << c.error;
}

}  // namespace
}  // namespace zav::shell
