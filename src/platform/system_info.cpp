/*
 * Every answer is asked of the system afresh and nothing is kept between calls: /proc/meminfo and
 * the process limits for memory, statvfs for disk space, inline assembly for the registers.
 */
#include "platform/system_info.h"

#include <sys/resource.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace zav::platform {

namespace {

// The figure of `key` in /proc/meminfo, in bytes.
bool MemInfo(const char* key, std::uint64_t& bytes) {
  std::FILE* f = std::fopen("/proc/meminfo", "r");
  if (f == nullptr) return false;
  char line[256];
  bool found = false;
  const std::size_t keyLength = std::strlen(key);
  while (!found && std::fgets(line, sizeof line, f) != nullptr) {
    unsigned long long kb = 0;
    // The colon makes the key match whole: "Mem" does not match "MemFree:".
    if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':' &&
        std::sscanf(line + keyLength + 1, "%llu", &kb) == 1) {
      // The kernel counts in units of 1024 bytes, so a figure of 2048 gives 2097152.
      bytes = static_cast<std::uint64_t>(kb) * 1024;
      found = true;
    }
  }
  std::fclose(f);
  return found;
}

void CapByLimit(int resource, std::uint64_t& bytes) {
  rlimit limit{};
  if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    bytes = std::min<std::uint64_t>(bytes, limit.rlim_cur);
}

}  // namespace

bool FreeMemory(std::uint64_t& freeBytes, std::uint64_t& largestBlock) {
  // A kernel without MemAvailable falls back to MemFree, which leaves out reclaimable cache.
  if (!MemInfo("MemAvailable", freeBytes) && !MemInfo("MemFree", freeBytes)) return false;
  largestBlock = freeBytes;
  CapByLimit(RLIMIT_AS, largestBlock);
  CapByLimit(RLIMIT_DATA, largestBlock);
  return true;
}

bool FreeDiskSpace(const char* path, std::uint64_t& bytes) {
  struct statvfs fs{};
  if (statvfs(path, &fs) != 0) return false;
  // Widened before multiplying, so the product is 64-bit: 1000 blocks of 4096 give 4096000.
  bytes = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
  return true;
}

Registers CurrentRegisters() {
  Registers r;
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("movw %%cs, %0" : "=r"(r.cs));
  asm volatile("movw %%ds, %0" : "=r"(r.ds));
  asm volatile("movw %%ss, %0" : "=r"(r.ss));
#endif
  // This function's frame address stands for the stack pointer; 0x12345678 gives 0x5678.
  r.sp = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) & 0xFFFF);
  return r;
}

}  // namespace zav::platform
