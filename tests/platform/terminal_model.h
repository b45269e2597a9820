// A small model of an xterm-like terminal (deferred wrap, back colour
// erase), enough to replay what the screen writer sends and read back
// what such a terminal would show.
#pragma once
#include <string>
#include <vector>

#include "platform/terminal_writer.h"

namespace zav::platform::testing {

class TerminalModel {
 public:
  TerminalModel(int columns, int rows);
  void Feed(const std::string& bytes);
  const Cell& At(int row, int column) const { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
  // Whether the terminal shows `cell` there: a blank's foreground, bold
  // and blink do not show, nor does the line-drawing set on a blank.
  bool Shows(int row, int column, const Cell& cell) const;

 private:
  void Csi(const std::string& parameters, char final);
  void Sgr(const std::string& parameters);
  void Print(const std::string& glyph);
  void LineFeed();
  void ScrollUp(int top, int bottom, int n);
  void ScrollDown(int top, int bottom, int n);
  void Erase(int row, int from, int to);
  Cell& CellAt(int row, int column) { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }

  int columns_, rows_;
  std::vector<Cell> cells_;
  int row_ = 0, column_ = 0;
  bool pendingWrap_ = false;
  int top_ = 0, bottom_;
  Look look_;
  bool acs_ = false;
};

}  // namespace zav::platform::testing
