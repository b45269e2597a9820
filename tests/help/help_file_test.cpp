// The help file as built: every heading of the contents and every screen's
// topic opens text about it, and the file keeps the shape the viewer reads.
// Then the build step itself over small sources.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_contents.h"
#include "tui/help_topics.h"
#include "platform/text.h"

namespace zav::help {
namespace {

using namespace platform::literals;

// Binary mode keeps the CR LF pairs as they are. A file that cannot be opened gives an empty
// string, which the callers' checks on size or content then report.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Lines without their CR LF, numbered from 1 (index 0 unused).
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines{""};
  std::size_t start = 0;
  // A last line without CR LF still counts, and a final CR LF adds no empty line after it:
  // "a\r\nb" gives a and b, "a\r\n" gives a alone. In the first case start ends two past the size,
  // which also stops the loop.
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The file is read at the first call and kept, so the tests that look lines up by number share one
// copy.
const std::vector<std::string>& HelpLines() {
  static const std::vector<std::string> lines = Lines(ReadBytes(ZAV_HELP_FILE));
  return lines;
}

// The heading without the tree drawn in front of it.
std::string_view HeadingText(std::string_view h) {
  // Nested headings carry several pieces of tree, so the prefixes are tried again until a whole
  // pass removes nothing. With "│   └── X" the first pass takes the bar, the second the corner,
  // and the third ends the loop. The result is a view into the caller's heading, not a copy.
  for (bool more = true; more;) {
    more = false;
    for (std::string_view prefix : {"├── "_cp, "└── "_cp, "│   "_cp})
      if (h.starts_with(prefix)) h.remove_prefix(prefix.size()), more = true;
  }
  return h;
}

TEST(HelpFile, EachContentsHeadingStartsItsSection) {
  const auto& lines = HelpLines();
  std::uint16_t previous = 0;
  for (const auto& e : kContents) {
    SCOPED_TRACE(e.line);
    EXPECT_GT(e.line, previous);
    previous = e.line;
    // An assertion that stops the test, because the next check indexes lines with this number.
    ASSERT_LT(e.line, lines.size());
    EXPECT_NE(lines[e.line].find(HeadingText(e.heading)), std::string::npos) << lines[e.line];
  }
}

TEST(HelpFile, EveryScreenTopicOpensTextAboutThatScreen) {
  struct Case {
    // A topic is the number of the line at which the viewer opens, so moving text in the help file
    // breaks the match unless the topic moves with it.
    int topic;
    std::string_view words;  // on the first line the viewer shows
  };
  const Case cases[] = {
      {tui::topic::kStartUp, "Manuel de l'organisateur"_cp},
      {tui::topic::kMainMenu, "LE MENU PRINCIPAL"_cp},
      {tui::topic::kCategoryChooser, "Sélection d'une catégorie"_cp},
      {tui::topic::kCategoryCreation, "Création d'une catégorie"_cp},
      {tui::topic::kSituationPicker, "choix de la situation de départ"_cp},
      {tui::topic::kCategoryChange, "Paramètres d'une catégorie"_cp},
      {tui::topic::kPrinting, "Impression des résultats"_cp},
      {tui::topic::kSave, "Sauvetage sur disque"_cp},
      {tui::topic::kRestore, "Restauration depuis un disque"_cp},
      {tui::topic::kOptions, "Options du programme"_cp},
      {tui::topic::kOptionMouse, "Désactiver la souris"_cp},
      {tui::topic::kOptionAutosave, "Sauvetage automatique"_cp},
      {tui::topic::kOptionScreenSaver, "Ecran en veilleuse"_cp},
      {tui::topic::kOptionPrinter, "Imprimante"_cp},
      {tui::topic::kOptionPrinterCodes, "Commandes d'imprimante"_cp},
      {tui::topic::kOptionSaveOptions, "Enregistrer les options"_cp},
      {tui::topic::kManagementMenu, "LE MENU DE GESTION"_cp},
      {tui::topic::kPlayerPicker, "Sélection d'un joueur"_cp},
      {tui::topic::kPlayerDialog, "Inscription d'un joueur"_cp},
      {tui::topic::kRanking, "Affichage du classement"_cp},
      {tui::topic::kPoolCount, "Division en poules"_cp},
      {tui::topic::kPlayersToDistribute, "Répartition des joueurs"_cp},
      {tui::topic::kPoolNumber, "Attribution d'un n° de poule"_cp},
      {tui::topic::kPairing, "paires à la main"_cp},
      {tui::topic::kResultsList, "Encodage d'un résultat"_cp},
      {tui::topic::kResultDialog, "Résultat d'un match"_cp},
      {tui::topic::kNextRound, "Passage au tour suivant"_cp},
      {tui::topic::kNextRoundPicker, "Situation du tour suivant"_cp},
      {tui::topic::kSelection, "Sélection des joueurs"_cp},
      {tui::topic::kDebugBox, "boîte de débogage"_cp},
  };
  const auto& lines = HelpLines();
  for (const auto& c : cases) {
    std::size_t first = c.topic < 1 ? 1 : static_cast<std::size_t>(c.topic);
    ASSERT_LT(first, lines.size());
    EXPECT_NE(lines[first].find(c.words), std::string::npos) << "topic " << c.topic << ": " << lines[first];
  }
}

TEST(HelpFile, HasTheShapeTheViewerReads) {
  std::string bytes = ReadBytes(ZAV_HELP_FILE);
  // Without two bytes the substr below would start from a wrapped-around position and throw.
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  const auto lines = Lines(bytes);
  // The last section has its text, and the whole file fits the line table.
  EXPECT_GT(lines.size() - 1, kContents.back().line + 5u);
  // One is taken off because index 0 of lines is not a line of the file.
  EXPECT_LE(lines.size() - 1, 2500u);
  for (std::size_t k = 1; k < lines.size(); ++k) {
    SCOPED_TRACE(k);
    // 73 is the width of a text row in the viewer; what goes beyond it is cut at the frame.
    EXPECT_LE(lines[k].size(), 73u);
    // The split removed the CR LF pairs, so a CR or LF found here stands alone and would upset the
    // line count. The byte 1A marks the end of a DOS text file.
    EXPECT_EQ(lines[k].find_first_of(std::string("\r\n\x1A", 3)), std::string::npos);
  }
}

// The build step over sources written for each case.
class MakeHelpFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep test programs running at the same time out of
    // each other's folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("zav_help_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs the tool on one source; the exit status, its messages in `errors`.
  int Run(const std::string& source, std::string& errors) {
    // The stream is a temporary, so the source is flushed and closed at the end of this statement,
    // before the tool reads it.
    std::ofstream(dir_ / "a.txt", std::ios::binary) << source;
    std::string command = std::string("'") + ZAV_MAKE_HELP_FILE + "' '" + (dir_ / "out.hlp").string() + "' '" +
                          (dir_ / "a.txt").string() + "' 2>'" + (dir_ / "err").string() + "'";
    int status = std::system(command.c_str());
    errors = ReadBytes((dir_ / "err").string());
    // A tool killed by a signal gives -1, which cannot pass for the 0 or 1 that the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Output() { return ReadBytes((dir_ / "out.hlp").string()); }

  std::filesystem::path dir_;
};

TEST_F(MakeHelpFile, PadsEachSectionToItsLineInCodePage437) {
  std::string errors;
  ASSERT_EQ(Run("@# a note\n@@ 1\nTitre\n@@ 4\nGénéralités ├──\r\n", errors), 0) << errors;
  EXPECT_EQ(Output(), "Titre\r\n\r\n\r\nG\x82n\x82ralit\x82s \xC3\xC4\xC4\r\n");
}

TEST_F(MakeHelpFile, RefusesWhatTheViewerCouldNotShow) {
  struct Case {
    const char* source;
    const char* message;
  } cases[] = {
      {"@@ 1\nun\ndeux\ntrois\n@@ 3\nx\n", "a.txt:5: the section before line 3 runs 1 line(s) into it"},
      {"@@ 5\nx\n@@ 2\n", "section 2 comes after section 5"},
      {"@@ cinq\n", "needs a line number"},
      {"0123456789012345678901234567890123456789012345678901234567890123456789abcd\n", "74 characters"},
      {"prix : 5 €\n", "\"€\" has no code page 437 form"},
      {"flèche →\n", "\"→\" has no code page 437 form"},  // its byte would end the file
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    std::string errors;
    // The exact status matters: a shell that could not start the tool would also give a failure,
    // but with another number.
    EXPECT_EQ(Run(c.source, errors), 1);
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
  }
}

}  // namespace
}  // namespace zav::help
