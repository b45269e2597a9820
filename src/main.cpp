// Wires the terminal backend and runs the program.
#include <unistd.h>

#include <cstdio>

#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/terminal_console.h"
#include "platform/video.h"
#include "shell/startup.h"

namespace {
zav::platform::TerminalConsole terminal;
void ReleaseTerminal() { terminal.Stop(); }
}  // namespace

int main(int argc, char** argv) {
  using namespace zav::platform;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || !terminal.Start()) {
    std::fputs("zav: ce programme doit être lancé dans un terminal.\n", stderr);
    return 1;
  }
  InstallConsole(&terminal);
  DisplayInfo info = terminal.Info();
  ResetBiosVideo(info.columns, info.rows, info.colours);
  ResetMouseDriver(info.mouse);
  return zav::shell::RunProgram(argc, argv, ReleaseTerminal);
}
