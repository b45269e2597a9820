#include "help/help.h"

#include "help/debug_box.h"

namespace zav::help {

// The help viewer needs the index files of the storage layer; until then
// F1 opens nothing.
void RunHelp(int) {}
void RunDebugBox() { ShowDebugBox(); }

}  // namespace zav::help
