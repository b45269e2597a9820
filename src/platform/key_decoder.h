// Turns the bytes a terminal sends into BIOS key words and mouse events.
// Pure: no curses, no I/O. The owner feeds bytes as they arrive and tells
// the decoder when the ESC delay has passed without a further byte, which
// is what separates a lone Escape from Alt-letter and from a sequence.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/keyboard.h"

namespace zav::platform {

// A key or a mouse report as the decoder read it from the terminal's bytes.
struct DecodedEvent {
  enum class Kind : std::uint8_t { kKey, kMouse };
  Kind kind = Kind::kKey;
  KeyWord key;                 // kKey
  std::uint16_t mask = 0;      // kMouse: driver condition mask (1 moved, 2 left press)
  std::uint16_t buttons = 0;   // kMouse: driver button bits (1 left, 2 right, 4 middle)
  int column = 0;              // kMouse: 0-based cell
  int row = 0;
};

class KeyDecoder {
 public:
  KeyDecoder();

  // Adds or replaces an escape sequence (terminfo's strings for this
  // terminal); only sequences that start with ESC are taken.
  void AddSequence(std::string_view bytes, KeyWord key);
  // In a locale that is not UTF-8, a byte that starts no valid UTF-8
  // sequence is read as Latin-1.
  void SetLatin1Fallback(bool on) { latin1_ = on; }

  void Feed(std::string_view bytes);
  // The ESC delay passed with no further byte: what is held is complete.
  void Expire();
  // Bytes are held waiting for more (the owner then waits the ESC delay).
  bool Pending() const { return !held_.empty(); }

  bool Take(DecodedEvent& event);
  // The event Take would give next, or null; and how many are decoded.
  const DecodedEvent* Next() const { return events_.empty() ? nullptr : &events_.front(); }
  std::size_t Queued() const { return events_.size(); }

 private:
  enum class Step : std::uint8_t { kNeedMore, kUsed };
  Step DecodeOne(bool expired, std::size_t& used);
  Step DecodeEscape(bool expired, std::size_t& used);
  Step Incomplete(bool expired, std::size_t& used);
  Step DecodeMouse(bool expired, std::size_t& used);
  Step DecodeUtf8(bool expired, std::size_t& used);
  void Run(bool expired);
  void EmitKey(KeyWord key);
  void EmitMouse(int button, int column, int row, bool release);
  void EmitCodePoint(char32_t c);

  std::unordered_map<std::string, KeyWord> added_;  // consulted before the built-in table
  std::string held_;
  std::deque<DecodedEvent> events_;
  bool latin1_ = false;
  // The rest of a sequence too long to be one is dropped as it comes.
  bool discarding_ = false;
};

// The PC scan code of a printable ASCII character (US layout), or 0.
std::uint8_t ScanCodeOf(char c);

}  // namespace zav::platform
