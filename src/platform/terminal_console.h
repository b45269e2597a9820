// The real terminal as the PC's screen, keyboard, mouse and clock, through
// ncursesw for the output and our own decoder for the input. Its jobs live
// in their own files: signals (terminal_signals), output (terminal_output),
// input (terminal_input); this file's own is taking and giving back the
// terminal.
#pragma once
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/colour_map.h"
#include "platform/console.h"
#include "platform/key_decoder.h"

struct screen;

namespace zav::platform {

class TerminalConsole : public Console {
 public:
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Takes over the terminal; false (and the terminal untouched) when
  // standard input and output are not a terminal curses knows.
  bool Start();
  // Gives the terminal back as Start found it; safe to call twice.
  void Stop();

  void Present() override;
  void Poll() override;
  void Wait(std::int64_t timeoutTicks) override;
  std::uint64_t Ticks() override;
  DisplayInfo Info() override;

 private:
  struct Shown {
    char32_t glyph = 0;
    std::uint16_t attribute = 0x100;  // no attribute byte: never matches
  };
  void SetUpColours();
  void ReadSize();
  void TakeInput(int timeoutMs);
  void ReadTerminal();
  void HandleWake();
  void Resume();
  // The terminal cannot show the program's screen (the notice is up).
  bool ScreenTooSmall() const;
  void ShowNotice(int needColumns, int needRows);
  void DrawCell(int row, int column, char32_t glyph, std::uint8_t attribute, ColourDepth depth);
  int MillisecondsToTick(std::int64_t timeoutTicks);

  bool started_ = false;
  screen* screen_ = nullptr;
  int wake_[2] = {-1, -1};  // self-pipe: SIGWINCH and SIGCONT
  termios foundTermios_{};
  termios programTermios_{};
  KeyDecoder decoder_;
  ColourDepth depth_ = ColourDepth::kNone;
  bool utf8_ = true;
  bool mouse_ = false;
  int columns_ = 80;
  int rows_ = 25;
  int escDelayMs_ = 25;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastByte_;
  // What the terminal shows now, for the cells of the video buffer.
  std::vector<Shown> shown_;
  int shownColumns_ = 0;
  ColourDepth shownDepth_ = ColourDepth::kNone;
  bool redrawAll_ = true;
  bool noticeShown_ = false;
};

}  // namespace zav::platform
