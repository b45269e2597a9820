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
void OptionsCommand();
// True when the user confirms leaving the program.
bool QuitCommand();

}  // namespace zav::shell
