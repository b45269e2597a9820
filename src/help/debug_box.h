// The debug box (" Débogage "), opened by Ctrl-F4: what the program knows
// of the machine, the mouse, the memory and the disk.
#pragma once
#include <cstdint>

namespace zav::help {

// The figures the box shows, read at each opening.
struct DebugFigures {
  bool memoryKnown = false;
  std::uint64_t freeMemory = 0, largestBlock = 0;  // bytes
  bool diskKnown = false;
  std::uint64_t freeDiskBytes = 0;  // of the current directory's file system
  std::uint16_t cs = 0, ds = 0, ss = 0, sp = 0;
};

// Reads them from the system; tests put their own in its place.
DebugFigures ReadDebugFigures();
void SetDebugFiguresSource(DebugFigures (*source)());

void ShowDebugBox();

}  // namespace zav::help
