// What each command of the main menu does once chosen. Each is a modal
// screen or a chain of them, called with the mouse cursor hidden and
// returning with it hidden.
#pragma once

namespace zav::shell {

void CreationCommand();
void DestructionCommand();
void ParametersCommand();
void ManagementCommand();
void PrintingCommand();
void SaveCommand();
void RestoreCommand();
// The restore itself, without box 601, and the list of categories drawn
// again (the start-up question runs it too).
void RestoreTournament();
void OptionsCommand();
// True when the user confirms leaving the program.
bool QuitCommand();

}  // namespace zav::shell
