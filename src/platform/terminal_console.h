// The real terminal as the PC's screen, keyboard, mouse and clock: terminfo
// (from ncurses) says how to drive it, our own writer and decoder do the
// rest. Its jobs live in their own files: signals (terminal_signals),
// output (terminal_output, terminal_writer), input (terminal_input); this
// file's own is taking the terminal and giving it back.
#pragma once
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/colour_map.h"
#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/terminal_writer.h"

namespace zav::platform {

enum class StartResult : std::uint8_t {
  kStarted,
  kNotATerminal,        // standard input or output is not a terminal
  kUnknownTerminal,     // terminfo has no entry for TERM
  kNoCursorAddressing,  // the terminal cannot put the cursor on a cell (TERM=dumb)
};

class TerminalConsole : public Console {
 public:
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Takes over the terminal; on any other result the terminal is untouched.
  StartResult Start();
  // Gives the terminal back as Start found it; safe to call twice.
  void Stop();

  void Present() override;
  void Poll() override;
  void Wait(std::int64_t timeoutTicks) override;
  std::uint64_t Ticks() override;
  DisplayInfo Info() override;
  void ReportMouse(bool on) override;

 private:
  void ReadCapabilities();
  // What a signal or Stop writes to give the terminal back.
  void SetGiveBack();
  void SetUpColours();
  void ReadSize();
  bool AskSize(int& columns, int& rows);
  void TakeInput(int timeoutMs);
  void ReadTerminal();
  void HandleWake();
  void Resume();
  // The terminal cannot show the program's screen (the notice is up).
  bool ScreenTooSmall() const;
  void ShowNotice(int needColumns, int needRows);
  // Makes again the cells of the codes whose glyph changed (a loaded font).
  void UpdateGlyphCells();
  void Send();
  int MillisecondsToTick(std::int64_t timeoutTicks);

  bool started_ = false;
  int wake_[2] = {-1, -1};  // self-pipe: SIGWINCH, SIGCONT, an end asked for
  termios foundTermios_{};
  termios programTermios_{};
  KeyDecoder decoder_;
  TerminalCaps caps_;
  ScreenWriter writer_;
  std::string takeBytes_;  // what takes the terminal: the alternate screen
  ColourDepth depth_ = ColourDepth::kNone;
  bool utf8_ = true;
  bool mouse_ = false;      // the terminal can report the mouse
  bool reporting_ = false;  // and does, while the mouse is in use
  int escDelayMs_ = 25;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastByte_;
  // What the terminal was last drawn for.
  int shownColumns_ = 0;
  int shownRows_ = 0;
  ColourDepth shownDepth_ = ColourDepth::kNone;
  bool redrawAll_ = true;
  bool noticeShown_ = false;
  // What each code page 437 byte is written as, and for which glyph: made
  // once, not at each present.
  char32_t glyphOf_[256] = {};
  Cell glyphCells_[256];
  std::vector<Cell> frame_;  // the cells of one present, handed to the writer whole
  bool glyphCellsKnown_ = false;
};

}  // namespace zav::platform
