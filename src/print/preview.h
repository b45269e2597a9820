// Looking at a category's print file before printing it: a scrolling
// window over the file, read line by line through the print index, from
// which the printing is started.
#pragma once

namespace zav::print {

// The main menu's printing of a category: the print index built and read,
// then the preview.
void PrintCategory(int category);

// The preview of the category's print file, its index already loaded.
void Preview(int category);

// Prints the category's print file in a box that Escape interrupts.
void PrintFile(int category);

}  // namespace zav::print
