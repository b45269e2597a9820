// The print file of each category (CAT01.PRN to CAT20.PRN), to which the
// report of every closed round is appended.
#pragma once
#include <string_view>

namespace zav::print {

// Starts the category's print file again, empty but for its heading.
// False when the file could not be written.
bool InitPrintFile(int category);

// The heading written without a box of its own (the report uses it for a
// category that has no print file yet).
bool WritePrintFileHeading(int category);

// Writes one line to the print file open in its slot.
bool WritePrintLine(std::string_view line);

}  // namespace zav::print
