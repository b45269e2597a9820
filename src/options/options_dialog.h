// "Options du programme": the dialog that changes the settings the options
// file holds. It edits working copies; OK applies them at once (the mouse
// started or stopped, the timers prepared again with the new delays, the
// printer and its codes, the save-options flag), Annuler drops them. It
// never writes the options file itself: the program's end does.
#pragma once

namespace zav::options {

void OptionsDialog();

}  // namespace zav::options
