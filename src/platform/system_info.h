// What the machine can still give the program: free memory, the free space
// of a file system and the processor registers the debug box shows.
#pragma once
#include <cstdint>

namespace zav::platform {

// Memory the system can still give (MemAvailable), and the largest block
// one allocation can get: the same, or less under an address-space or data
// limit. False when the system does not say.
bool FreeMemory(std::uint64_t& freeBytes, std::uint64_t& largestBlock);

// Free space for the user on the file system holding `path`, in bytes.
bool FreeDiskSpace(const char* path, std::uint64_t& bytes);

// The segment registers and the low 16 bits of the stack pointer in force;
// 0 for registers the processor does not have.
struct Registers {
  std::uint16_t cs = 0, ds = 0, ss = 0, sp = 0;
};
Registers CurrentRegisters();

}  // namespace zav::platform
