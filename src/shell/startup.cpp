#include "shell/startup.h"

#include <cstdio>
#include <optional>

#include "core/category_table.h"
#include "core/report.h"
#include "help/help.h"
#include "platform/terminal_signals.h"
#include "settings/settings.h"
#include "shell/command_line.h"
#include "shell/main_menu.h"
#include "shell/splash.h"
#include "screens/save_restore.h"
#include "shell/startup_question.h"
#include "storage/folder_lock.h"
#include "storage/index_files.h"
#include "storage/options_file.h"
#include "storage/save_all.h"
#include "tui/colour_scheme.h"
#include "tui/cursor_shape.h"
#include "tui/detection.h"
#include "tui/error_box.h"
#include "tui/input_loop.h"
#include "tui/message_box.h"
#include "tui/message_numbers.h"
#include "tui/mouse.h"
#include "tui/screen_layer.h"
#include "tui/timers.h"

namespace zav::shell {

StartupSettings Startup;

namespace {

void ReportToErrorBox(std::uint16_t code) { tui::ErrorBox(code); }

// Runs behind the splash's "Initialisations en cours...".
void PrepareServices() {
  storage::ReadOptions();
  // A mouse that cannot start stays wanted (and is written back so): only
  // MouseInfo says it is out of use for this run.
  if (settings::Settings.mouseWanted) tui::InitMouse();
  if (!tui::TimersOff()) tui::PrepareTimers();
}

// The screen as found, the farewell line, the cursor as found.
void SayFarewell(void (*releaseDisplay)()) {
  tui::RestoreVideoMode();
  if (releaseDisplay != nullptr) releaseDisplay();
  std::fputs("Vormo vous salue bien bas...\n\n", stdout);
  std::fflush(stdout);
  tui::SetCursorShape(tui::StartupCursorShape.startLine, tui::StartupCursorShape.endLine);
}

void Shutdown(void (*releaseDisplay)()) {
  if (!tui::TimersOff()) tui::ReleaseTimers();
  tui::ReleaseMouse();
  core::ResetCategoryTable();
  tui::ReleaseKeyboardHook();
  storage::WriteOptionsAtEnd();
  SayFarewell(releaseDisplay);
}

// Another program works in this folder: this one says so in place of the
// splash and ends, having read and written nothing there (no options, no
// help index, no save at a hang-up).
void EndInAFolderInUse(const storage::LockHolder& holder, void (*releaseDisplay)()) {
  platform::SetEndHook(nullptr);
  tui::SetHelpHooks(nullptr, nullptr);
  std::optional<tui::MessageMoment> since;
  if (holder.startKnown) since = tui::MessageMoment{holder.day, holder.month, holder.year, holder.hour, holder.minute};
  tui::MessageBox(tui::kFolderInUseBox, since);
  tui::ReleaseKeyboardHook();
  SayFarewell(releaseDisplay);
}

bool folderWritable = true;

// Once, over the main menu: a folder that can be read but not written is
// said so; then the tournament saved there is offered.
void WhenTheMenuOpens() {
  if (!folderWritable) tui::MessageBox(tui::kFolderProtectedBox);
  OfferLastSave();
}

}  // namespace

int RunProgram(int argc, const char* const* argv, void (*releaseDisplay)()) {
  // Ctrl-C and Ctrl-Break never reach the program (the terminal delivers
  // them as bytes the key decoder drops); every key stroke restarts the
  // screen-saver delay.
  tui::InstallKeyboardHook();

  std::uint8_t status = 0;
  tui::ScreenInit(status);  // a display the mode does not fit is set anyway

  tui::Detected = {};
  tui::Detected.machine = tui::MachineText(tui::DetectMachine());
  tui::VideoPair primary, secondary;
  bool detected = tui::DetectVideo(primary, secondary);
  if (detected) {
    tui::Detected.adapter = tui::AdapterText(primary.adapter);
    tui::Detected.display = tui::DisplayText(primary.display);
  }
  Startup.commandLineFlags = ReadCommandLine(argc, argv);
  tui::ColourScheme = SchemeWithSwitches(tui::SchemeFromDetection(detected, primary), Startup.commandLineFlags);

  tui::SetVideoMode(tui::InColour() ? 3 : 7);
  tui::GetBiosCursorShape(tui::StartupCursorShape.startLine, tui::StartupCursorShape.endLine);
  tui::HideCursor();

  // Allocation failures yield null and are reported as error 1001.
  core::SetErrorReporter(ReportToErrorBox);
  core::ResetCategoryTable();

  // Before anything is read or written in the folder.
  const storage::FolderLock lock = storage::TakeFolderLock();
  if (lock.inUse) {
    EndInAFolderInUse(lock.holder, releaseDisplay);
    return 0;
  }
  if (lock.held) storage::RemoveLeftoverIndexScratch();
  tui::SetHelpHooks(help::RunHelp, help::RunDebugBox);
  screens::PrepareSaving();

  RunSplash(PrepareServices);
  LoadKeyHintGlyphs(primary);
  folderWritable = lock.writable;
  RunMainMenu(WhenTheMenuOpens);

  Shutdown(releaseDisplay);
  storage::ReleaseFolderLock();
  return 0;
}

}  // namespace zav::shell
