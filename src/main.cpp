// Reads the command line, runs the commands that need no terminal, then
// wires the terminal backend and runs the program.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "import/import_command.h"
#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/terminal_console.h"
#include "platform/terminal_signals.h"
#include "platform/video.h"
#include "publish/export.h"
#include "shell/command_line.h"
#include "shell/startup.h"
#include "storage/options_file.h"
#include "storage/save_all.h"

namespace {
zav::platform::TerminalConsole terminal;
void ReleaseTerminal() { terminal.Stop(); }

// A refused command line or folder: exit status 2.
int Refuse(const std::string& why) {
  std::fprintf(stderr, "zav: %s.\nzav --help donne l'usage.\n", why.c_str());
  return 2;
}

// The commands that run without a terminal, in the tournament folder
// (already entered); their paths are absolute. Each returns the exit
// status.
int RunExport(const zav::shell::CommandLine& line) { return zav::publish::RunExport(line.exportFolder, line.watch); }

int RunImport(const zav::shell::CommandLine& line) {
  return zav::import::RunImport({line.importFile, line.category, line.dryRun}, stdout, stderr);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zav::platform;
  zav::shell::CommandLine line = zav::shell::ParseCommandLine(argc, argv);
  if (!line.error.empty()) return Refuse(line.error);
  if (line.help) {
    std::fwrite(zav::shell::UsageText().data(), 1, zav::shell::UsageText().size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (line.version) {
    std::fputs("zav (Zavelmatch) " ZAV_VERSION "\n", stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  zav::shell::ResolveFromStartFolder(line);
  if (const std::string why = zav::shell::EnterTournamentFolder(line); !why.empty()) return Refuse(why);
  if (line.exportPages) return RunExport(line);
  if (line.importPlayers) return RunImport(line);

  const char* term = std::getenv("TERM");
  switch (terminal.Start()) {
    case StartResult::kStarted:
      break;
    case StartResult::kNotATerminal:
      std::fputs("zav: ce programme doit être lancé dans un terminal.\n", stderr);
      return 1;
    case StartResult::kUnknownTerminal:
      std::fprintf(stderr, "zav: terminal inconnu (TERM=%s).\n", term != nullptr ? term : "");
      return 1;
    case StartResult::kNoCursorAddressing:
      std::fprintf(stderr, "zav: le terminal TERM=%s ne sait pas placer le curseur ; lancez ZAV dans un terminal plein écran.\n",
                   term != nullptr ? term : "");
      return 1;
  }
  InstallConsole(&terminal);
  // A closed terminal or a kill asks the program to end: a changed
  // tournament is saved first, and the options as at a normal end.
  SetEndHook([](int) {
    zav::storage::SaveBeforeEnd();
    zav::storage::WriteOptionsAtEnd();
  });
  DisplayInfo info = terminal.Info();
  ResetBiosVideo(info.columns, info.rows, info.colours);
  ResetMouseDriver(info.mouse);
  return zav::shell::RunProgram(argc, argv, ReleaseTerminal);
}
