// Wires the terminal backend and runs the program.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/terminal_console.h"
#include "platform/terminal_signals.h"
#include "platform/video.h"
#include "shell/startup.h"
#include "storage/options_file.h"
#include "storage/save_all.h"

namespace {
zav::platform::TerminalConsole terminal;
void ReleaseTerminal() { terminal.Stop(); }
}  // namespace

int main(int argc, char** argv) {
  using namespace zav::platform;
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
