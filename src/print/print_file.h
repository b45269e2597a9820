// The print file of each category (CAT01.PRN to CAT20.PRN), to which the
// report of every closed round is appended.
#pragma once

namespace zav::print {

// Starts the category's print file again, empty but for its heading.
// False when the file could not be written.
bool InitPrintFile(int category);

}  // namespace zav::print
