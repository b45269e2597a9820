#include "print/round_report.h"

namespace zav::print {

// The print files come later; until then nothing is written and the
// passage goes on.
bool AppendRoundReport(int, const core::PlayerRefNode*) { return true; }

}  // namespace zav::print
