/*
 * Turns the argument words into one CommandLine. Parser::Word sorts each word: an option goes
 * through Option to Set, a scheme switch adds its bit, and whatever remains is the tournament
 * folder. Errors do not stop the reading; Fail keeps the first message, and the combination checks
 * run last, so a misspelt option is reported before a clash it causes. The caller must look at
 * error before relying on the other fields.
 */
#include "shell/command_line.h"

#include <cctype>
#include <charconv>
#include <string>

#include "core/category_table.h"
#include "tui/colour_scheme.h"

namespace zav::shell {

namespace {

// The switch a word names, or 0.
std::uint8_t SwitchOf(std::string_view word) {
  std::string upper(word);
  // The cast matters: toupper is undefined for the negative char values that accented bytes can
  // have.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string_view bare = upper;
  if (!bare.empty() && bare.front() == '/') bare.remove_prefix(1);
  if (bare == "MONO") return kMonoSwitch;
  if (bare == "GRIS") return kGreySwitch;
  if (bare == "COULEUR" || bare == "COLOR") return kColourSwitch;
  return 0;
}

std::string Quoted(std::string_view text) { return "« " + std::string(text) + " »"; }

// The options: a name, what its value is (empty: it takes none).
struct OptionSpec {
  std::string_view name;
  // Also the end of the message when the value is missing, as in "l'option --export demande un
  // dossier".
  std::string_view value;
};
// A name added here also needs its branch in Set, or it is accepted without effect.
constexpr OptionSpec kOptions[] = {
    {"help", ""},           {"version", ""},           {"dossier", "un dossier"}, {"export", "un dossier"},
    {"watch", ""},          {"import", "un fichier"},  {"category", "un numéro de catégorie"},
    {"dry-run", ""},
};

class Parser {
 public:
  explicit Parser(CommandLine& line) : line_(line) {}

  // Reads argv[i] (and its value); returns the index of the last word used.
  int Word(int argc, const char* const* argv, int i) {
    const std::string_view word = argv[i];
    // Tested before the prefix, since "--" also starts with "--" and would be read as an option
    // without a name.
    if (!onlyFolders_ && word == "--") {
      onlyFolders_ = true;
      return i;
    }
    if (!onlyFolders_ && word.starts_with("--")) return Option(argc, argv, i);
    if (!onlyFolders_) {
      if (const std::uint8_t s = SwitchOf(word)) {
        line_.switches |= s;
        return i;
      }
    }
    // Words such as -x or ./MONO end up here too.
    Folder(word);
    return i;
  }

  void Fail(std::string text) {
    if (line_.error.empty()) line_.error = std::move(text);
  }

 private:
  int Option(int argc, const char* const* argv, int i) {
    std::string_view name = std::string_view(argv[i]).substr(2);
    std::string_view value;
    bool inlineValue = false;
    // "--category=5" splits into "category" and "5"; only the first = counts, so a value may
    // contain others.
    if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& o : kOptions)
      if (o.name == name) spec = &o;
    if (spec == nullptr) {
      Fail("option inconnue : " + Quoted(argv[i]));
      return i;
    }
    const std::string dashed = "--" + std::string(name);
    if (spec->value.empty()) {
      if (inlineValue) Fail("l'option " + dashed + " ne prend pas de valeur");
    } else if (!inlineValue) {
      if (i + 1 >= argc) {
        Fail("l'option " + dashed + " demande " + std::string(spec->value));
        return i;
      }
      // Moves i onto the value; returning that index makes the caller's loop go on after it.
      value = argv[++i];
    }
    Set(name, dashed, value);
    return i;
  }

  void Set(std::string_view name, const std::string& dashed, std::string_view value) {
    // Used where a second value would replace the first; repeating --watch or --help just sets the
    // flag again.
    auto once = [&](bool& given) {
      if (given) Fail("l'option " + dashed + " est donnée deux fois");
      given = true;
    };
    if (name == "help") {
      line_.help = true;
    } else if (name == "version") {
      line_.version = true;
    } else if (name == "dossier") {
      Folder(value);
    } else if (name == "export") {
      once(line_.exportPages);
      line_.exportFolder = value;
      if (value.empty()) Fail("l'option --export demande un dossier");
    } else if (name == "watch") {
      line_.watch = true;
    } else if (name == "import") {
      once(line_.importPlayers);
      line_.importFile = value;
      if (value.empty()) Fail("l'option --import demande un fichier");
    } else if (name == "category") {
      if (line_.category != 0) Fail("l'option --category est donnée deux fois");
      int n = 0;
      const char* end = value.data() + value.size();
      const auto [at, ec] = std::from_chars(value.data(), end, n);
      // Checking `at` refuses "5x", where from_chars stops after the 5; an empty or overflowing
      // number sets ec, and 0 fails the range.
      if (ec != std::errc() || at != end || n < 1 || n > core::kCategoryCount) {
        Fail("--category : " + Quoted(value) + " n'est pas un numéro de catégorie (1 à " +
             std::to_string(core::kCategoryCount) + ")");
        return;
      }
      line_.category = n;
    } else if (name == "dry-run") {
      line_.dryRun = true;
    }
  }

  void Folder(std::string_view word) {
    if (folderGiven_) {
      Fail("un seul dossier de tournoi : " + Quoted(line_.folder) + " ou " + Quoted(word) + " ?");
      return;
    }
    folderGiven_ = true;
    line_.folder = word;
    if (word.empty()) Fail("le nom du dossier de tournoi est vide");
  }

  CommandLine& line_;
  bool onlyFolders_ = false;
  // Kept apart from the folder text: an empty name must count as given, because an empty folder
  // field means the current one.
  bool folderGiven_ = false;
};

// Options that only make sense together.
void CheckCombinations(CommandLine& line, Parser& parser) {
  if (line.exportPages && line.importPlayers) parser.Fail("--export et --import ne vont pas ensemble");
  if (line.watch && !line.exportPages) parser.Fail("--watch ne va qu'avec --export DOSSIER");
  if (line.importPlayers && line.category == 0) parser.Fail("--import demande aussi --category N");
  if (!line.importPlayers && line.category != 0) parser.Fail("--category ne va qu'avec --import FICHIER");
  if (line.dryRun && !line.importPlayers) parser.Fail("--dry-run ne va qu'avec --import FICHIER");
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  Parser parser(line);
  for (int i = 1; i < argc; ++i) i = parser.Word(argc, argv, i);
  // With help or version the combinations go unchecked: "--help --watch" passes, while an unknown
  // option is still an error.
  if (!line.help && !line.version) CheckCombinations(line, parser);
  return line;
}

std::uint8_t ReadCommandLine(int argc, const char* const* argv) {
  return ParseCommandLine(argc, argv).switches;
}

std::uint8_t SchemeWithSwitches(std::uint8_t detected, std::uint8_t flags) {
  // Flags 5, monochrome and colour together, give the monochrome scheme.
  if (flags & (kMonoSwitch | kGreySwitch)) return tui::kMonochromeScheme;
  if (flags & kColourSwitch) return tui::kColourScheme;
  return detected;
}

}  // namespace zav::shell
