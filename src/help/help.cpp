#include "help/help.h"

namespace zav::help {

// The help file viewer and the debug box are not part of the program yet:
// the keys come straight back to the screen that was waiting.
void RunHelp(int) {}
void RunDebugBox() {}

}  // namespace zav::help
