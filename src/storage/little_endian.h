// Little-endian integers in record bytes, as every file of the program
// stores them.
#pragma once
#include <cstdint>

namespace zav::storage {

// Stores integers lowest byte first and rebuilds them by shifts, whatever the machine's own byte
// order: 0x1234 becomes 34 12.
inline void Put16(std::uint8_t* at, std::uint16_t v) {
  at[0] = static_cast<std::uint8_t>(v);
  at[1] = static_cast<std::uint8_t>(v >> 8);
}
// -2 goes through 0xFFFE, and GetSigned16 turns that back into -2.
inline void Put16(std::uint8_t* at, std::int16_t v) { Put16(at, static_cast<std::uint16_t>(v)); }
inline std::uint16_t Get16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }
inline std::int16_t GetSigned16(const std::uint8_t* at) { return static_cast<std::int16_t>(Get16(at)); }

inline void Put32(std::uint8_t* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline std::uint32_t Get32(const std::uint8_t* at) {
  // Each byte is widened first: as an int, a top byte of 0x80 shifted by 24 would reach the sign
  // bit.
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

}  // namespace zav::storage
