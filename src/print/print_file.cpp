#include "print/print_file.h"

namespace zav::print {

// The print files come later; until then a category starts with none and
// nothing is written.
bool InitPrintFile(int) { return true; }

}  // namespace zav::print
