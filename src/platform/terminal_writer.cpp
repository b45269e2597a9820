#include "platform/terminal_writer.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/colour_map.h"
#include "platform/terminal_terminfo.h"

namespace zav::platform {

namespace {

// A move the terminal cannot make is never the cheapest.
const std::string kImpossible(1000, '\0');

std::string Expand(const std::string& cap, int a, int b = 0) {
  std::string s = TerminfoExpand(cap, a, b);
  return s.empty() ? kImpossible : s;
}

const std::string& Shorter(const std::string& a, const std::string& b) { return b.size() < a.size() ? b : a; }

// The parameters of an ECMA-48 SGR ("\e[1;31m" gives "1;31"), or false.
bool SgrParameters(const std::string& s, std::string& parameters) {
  if (s.size() < 4 || s.compare(0, 2, "\x1b[") != 0 || s.back() != 'm') return false;
  parameters = s.substr(2, s.size() - 3);
  if (parameters.empty()) return false;
  for (char c : parameters)
    if ((c < '0' || c > '9') && c != ';') return false;
  return true;
}

}  // namespace

void ScreenWriter::SetTerminal(const TerminalCaps& caps) {
  caps_ = caps;
  for (char& c : acsMap_) c = 0;
  if (!caps_.smacs.empty() && !caps_.rmacs.empty())
    for (std::size_t i = 0; i + 1 < caps_.acsc.size(); i += 2) {
      auto letter = static_cast<unsigned char>(caps_.acsc[i]);
      if (letter < 128) acsMap_[letter] = caps_.acsc[i + 1];
    }
  BuildSgr();
  Forget();
}

bool ScreenWriter::HasAcs(char letter) const {
  auto c = static_cast<unsigned char>(letter);
  return c < 128 && acsMap_[c] != 0;
}

void ScreenWriter::BuildSgr() {
  sgr_ = Sgr{};
  const std::string* flagCaps[4] = {&caps_.bold, &caps_.blink, &caps_.rev, &caps_.smul};
  const bool ansi = !caps_.setaf.empty() && !caps_.setab.empty();
  const bool pc = !ansi && !caps_.setf.empty() && !caps_.setb.empty();
  for (int i = 0; i < 4; ++i) sgr_.flag[i] = *flagCaps[i];
  for (int n = 0; n < 16; ++n) {
    if (ansi) {
      sgr_.foreground[n] = Expand(caps_.setaf, n);
      sgr_.background[n] = Expand(caps_.setab, n);
    } else if (pc) {
      sgr_.foreground[n] = Expand(caps_.setf, PcToAnsi(n));
      sgr_.background[n] = Expand(caps_.setb, PcToAnsi(n));
    }
  }
  // When every string is an SGR, any change is one SGR of the parameters.
  bool ecma = true;
  Sgr parameters;
  auto check = [&](const std::string& s, std::string& into) {
    if (s.empty() || s == kImpossible) return;
    if (!SgrParameters(s, into)) ecma = false;
  };
  for (int i = 0; i < 4; ++i) check(sgr_.flag[i], parameters.flag[i]);
  for (int n = 0; n < 16; ++n) {
    check(sgr_.foreground[n], parameters.foreground[n]);
    check(sgr_.background[n], parameters.background[n]);
  }
  if (!ecma) return;
  parameters.ecma = true;
  // A terminal that has colours knows the codes that turn one attribute off.
  parameters.offCodes = ansi || pc;
  sgr_ = std::move(parameters);
}

void ScreenWriter::SetArea(int columns, int rows) {
  areaColumns_ = columns;
  areaRows_ = rows;
  shadow_.assign(static_cast<std::size_t>(columns * rows), Cell{});
  Forget();
}

void ScreenWriter::Forget() {
  known_.assign(shadow_.size(), false);
  positionKnown_ = false;
  pendingWrap_ = false;
  lookKnown_ = false;
  acsKnown_ = false;
  cursorShown_ = -1;
}

void ScreenWriter::ClearTerminal() {
  // In the default look, so that a terminal that erases in the current
  // background colour leaves none behind.
  SetLook(Look{});
  SetAcs(false);
  out_ += caps_.clear;
  known_.assign(shadow_.size(), false);
  positionKnown_ = !caps_.clear.empty();
  pendingWrap_ = false;
  row_ = column_ = 0;
}

std::string ScreenWriter::Take() { return std::exchange(out_, {}); }

std::ptrdiff_t ScreenWriter::Index(int row, int column) const {
  if (row < 0 || row >= areaRows_ || column < 0 || column >= areaColumns_) return -1;
  return row * areaColumns_ + column;
}

bool ScreenWriter::Shows(int row, int column, const Cell& cell) const {
  const std::ptrdiff_t i = Index(row, column);
  return i >= 0 && known_[i] && shadow_[i] == cell;
}

void ScreenWriter::SetAcs(bool on) {
  if (acsKnown_ && acsOn_ == on) return;
  out_ += on ? caps_.smacs : caps_.rmacs;
  acsKnown_ = true;
  acsOn_ = on;
}

void ScreenWriter::SetLook(const Look& look) {
  if (lookKnown_ && look == look_) return;
  const std::uint8_t off = lookKnown_ ? static_cast<std::uint8_t>(look_.flags & ~look.flags) : 0xFF;
  const std::uint8_t on = lookKnown_ ? static_cast<std::uint8_t>(look.flags & ~look_.flags) : look.flags;
  const bool toDefault = lookKnown_ && ((look.foreground == Look::kDefaultColour && look_.foreground != look.foreground) ||
                                        (look.background == Look::kDefaultColour && look_.background != look.background));
  const bool reset = !lookKnown_ || toDefault || (off != 0 && !sgr_.offCodes);
  const std::uint8_t lit = reset ? look.flags : on;
  const bool newForeground = reset || look.foreground != look_.foreground;
  const bool newBackground = reset || look.background != look_.background;
  auto colour = [](const std::string* table, std::uint8_t n) -> const std::string* {
    return n < 16 && !table[n].empty() && table[n] != kImpossible ? &table[n] : nullptr;
  };
  if (sgr_.ecma) {
    std::string p;
    auto add = [&](const std::string& s) {
      if (s.empty()) return;
      if (!p.empty()) p += ';';
      p += s;
    };
    if (reset) add("0");
    static const char* const kOff[4] = {"22", "25", "27", "24"};
    for (int i = 0; i < 4; ++i) {
      if (!reset && (off & (1 << i))) add(kOff[i]);
      if (lit & (1 << i)) add(sgr_.flag[i]);
    }
    if (newForeground)
      if (const std::string* s = colour(sgr_.foreground, look.foreground)) add(*s);
    if (newBackground)
      if (const std::string* s = colour(sgr_.background, look.background)) add(*s);
    if (!p.empty()) out_ += "\x1b[" + p + "m";
  } else {
    if (reset) {
      out_ += caps_.sgr0;
      // Some terminals' sgr0 leaves the line-drawing set too.
      if (!caps_.rmacs.empty() && caps_.sgr0.find(caps_.rmacs) != std::string::npos) {
        acsKnown_ = true;
        acsOn_ = false;
      }
    }
    for (int i = 0; i < 4; ++i)
      if (lit & (1 << i)) out_ += sgr_.flag[i];
    if (newForeground)
      if (const std::string* s = colour(sgr_.foreground, look.foreground)) out_ += *s;
    if (newBackground)
      if (const std::string* s = colour(sgr_.background, look.background)) out_ += *s;
  }
  look_ = look;
  lookKnown_ = true;
}

std::string ScreenWriter::Repeat(const std::string& one, const std::string& many, int n) const {
  std::string repeated = kImpossible;
  if (!one.empty() && n <= 8) {
    repeated.clear();
    for (int i = 0; i < n; ++i) repeated += one;
  }
  return Shorter(repeated, Expand(many, n));
}

std::string ScreenWriter::Vertical(int from, int to) const {
  if (from == to) return {};
  return from < to ? Repeat(caps_.cud1, caps_.cud, to - from) : Repeat(caps_.cuu1, caps_.cuu, from - to);
}

std::string ScreenWriter::Horizontal(int row, int from, int to) const {
  if (from == to) return {};
  if (from > to) return Repeat(caps_.cub1, caps_.cub, from - to);
  std::string best = Repeat(caps_.cuf1, caps_.cuf, to - from);
  // Writing again what the cells in between show, when they show it in
  // the current look, is often the shortest way right.
  if (!lookKnown_ || !acsKnown_) return best;
  std::string again;
  for (int c = from; c < to && again.size() < best.size(); ++c) {
    const std::ptrdiff_t i = Index(row, c);
    if (i < 0 || !known_[i]) return best;
    const Cell& cell = shadow_[i];
    if (!(cell.look == look_) || cell.acs != acsOn_) return best;
    if (cell.acs)
      again += acsMap_[static_cast<unsigned char>(cell.text[0])];
    else
      again.append(cell.text, cell.length);
  }
  return Shorter(best, again);
}

void ScreenWriter::MoveTo(int row, int column, bool beforeText) {
  if (positionKnown_ && !pendingWrap_ && row_ == row && column_ == column) return;
  // After the last column, the next character goes to the next line's
  // start (an erase would act on the last column still).
  if (beforeText && positionKnown_ && pendingWrap_ && column == 0 && row == row_ + 1 && row < caps_.rows) {
    pendingWrap_ = false;
    row_ = row;
    column_ = 0;
    return;
  }
  std::string best = Expand(caps_.cup, row, column);
  if (row == 0 && column == 0 && !caps_.home.empty()) best = Shorter(best, caps_.home);
  if (positionKnown_) {
    const std::string vertical = Vertical(row_, row);
    if (vertical != kImpossible) {
      if (!pendingWrap_) best = Shorter(best, vertical + Horizontal(row, column_, column));
      if (!caps_.cr.empty()) best = Shorter(best, caps_.cr + vertical + Horizontal(row, 0, column));
    }
  }
  out_ += best;
  positionKnown_ = true;
  pendingWrap_ = false;
  row_ = row;
  column_ = column;
}

void ScreenWriter::Advance(int row, int column) {
  row_ = row;
  column_ = column + 1;
  if (column_ < caps_.columns) return;
  if (!caps_.autoMargins) {
    column_ = caps_.columns - 1;
  } else if (caps_.newlineGlitch) {
    pendingWrap_ = true;
  } else {
    row_ = row + 1;
    column_ = 0;
  }
}

void ScreenWriter::Put(int row, int column, const Cell& cell) {
  if (Shows(row, column, cell)) return;
  // Writing the bottom right corner of a terminal that wraps at once
  // would scroll it: only with the margins turned off for that cell.
  const bool corner = row == caps_.rows - 1 && column == caps_.columns - 1 && caps_.autoMargins && !caps_.newlineGlitch;
  if (corner && (caps_.rmam.empty() || caps_.smam.empty())) return;
  MoveTo(row, column);
  SetLook(cell.look);
  SetAcs(cell.acs);
  if (corner) out_ += caps_.rmam;
  if (cell.acs)
    out_ += acsMap_[static_cast<unsigned char>(cell.text[0])];
  else
    out_.append(cell.text, cell.length);
  if (corner) {
    out_ += caps_.smam;
    positionKnown_ = false;
  } else {
    Advance(row, column);
  }
  if (const std::ptrdiff_t i = Index(row, column); i >= 0) {
    shadow_[i] = cell;
    known_[i] = true;
  }
}

void ScreenWriter::Text(int row, int column, const std::string& text) {
  MoveTo(row, column);
  SetLook(Look{});
  SetAcs(false);
  out_ += text;
  positionKnown_ = false;
}

void ScreenWriter::Cursor(int row, int column, bool visible) {
  if (visible) {
    MoveTo(row, column);
    // The pen takes the look of the cell under the cursor, where typing
    // comes: a typed character is then only its own byte.
    if (const std::ptrdiff_t i = Index(row, column); i >= 0 && known_[i]) {
      SetLook(shadow_[i].look);
      SetAcs(shadow_[i].acs);
    }
    if (cursorShown_ != 1) out_ += caps_.cnorm;
  } else if (cursorShown_ != 0) {
    out_ += caps_.civis;
  }
  cursorShown_ = visible ? 1 : 0;
}

bool ScreenWriter::Erasable(const Cell& cell) const {
  // Underline and reverse show on a blank; bold and blink do not.
  constexpr std::uint8_t kShowsOnBlank = Look::kReverse | Look::kUnderline;
  return cell.length == 1 && cell.text[0] == ' ' && !cell.acs && (cell.look.flags & kShowsOnBlank) == 0 &&
         (caps_.backColourErase || cell.look.background == Look::kDefaultColour);
}

void ScreenWriter::WriteRow(int row, const Cell* cells) {
  for (int column = 0; column < areaColumns_;) {
    const Cell& cell = cells[column];
    if (Shows(row, column, cell)) {
      ++column;
      continue;
    }
    if (Erasable(cell) && EraseLineFrom(row, column, cells)) {
      ++column;
      continue;
    }
    if (Erasable(cell)) {
      // The run of the same blank from here; cells of it already shown
      // are erased again, which changes nothing.
      int end = column + 1;
      std::size_t written = 1;
      for (; end < areaColumns_ && cells[end] == cell; ++end)
        if (!Shows(row, end, cell)) ++written;
      // An erase leaves the cursor where it was: to go on after the run
      // costs a move, unless the run ends the terminal's line.
      const bool toLineEnd = end == caps_.columns && !caps_.el.empty();
      const std::string erase = toLineEnd ? caps_.el : Expand(caps_.ech, end - column);
      const std::size_t cost = erase.size() + (toLineEnd ? 0 : Expand(caps_.cuf, end - column).size());
      if (erase != kImpossible && cost < written) {
        MoveTo(row, column, false);
        SetLook(cell.look);
        out_ += erase;
        for (int c = column; c < end; ++c) {
          shadow_[Index(row, c)] = cell;
          known_[Index(row, c)] = true;
        }
        column = end;
        continue;
      }
    }
    Put(row, column, cell);
    ++column;
  }
}

bool ScreenWriter::EraseLineFrom(int row, int column, const Cell* cells) {
  if (caps_.el.empty() || areaColumns_ != caps_.columns) return false;
  // Worth it when it spares more blanks than its own bytes, and only where
  // it destroys nothing shown that must stay: the other cells after it
  // are to be written anyway, and the gaps between them become moves.
  const Cell& blank = cells[column];
  std::size_t spared = 0;
  for (int c = column; c < areaColumns_; ++c) {
    const bool shown = Shows(row, c, cells[c]);
    if (cells[c] == blank) {
      if (!shown) ++spared;
    } else if (shown) {
      return false;
    }
  }
  if (spared <= caps_.el.size()) return false;
  MoveTo(row, column, false);
  SetLook(blank.look);
  out_ += caps_.el;
  for (int c = column; c < areaColumns_; ++c) {
    shadow_[Index(row, c)] = blank;
    known_[Index(row, c)] = true;
  }
  return true;
}

std::string ScreenWriter::ScrollBytes(int top, int bottom, int lines) const {
  const int n = lines > 0 ? lines : -lines;
  std::string best = kImpossible;
  // The scroll region, scrolled at its edge, then the whole screen again.
  if (!caps_.csr.empty()) {
    const std::string scroll = lines > 0 ? Repeat(caps_.ind, caps_.indn, n) : Repeat(caps_.ri, caps_.rin, n);
    if (scroll != kImpossible)
      best = Shorter(best, Expand(caps_.csr, top, bottom) + Expand(caps_.cup, lines > 0 ? bottom : top, 0) + scroll +
                               Expand(caps_.csr, 0, caps_.rows - 1));
  }
  // Lines deleted on one side of the rows and as many inserted on the
  // other: the rows beyond them go away and come back.
  const std::string remove = Repeat(caps_.dl1, caps_.dl, n);
  const std::string insert = Repeat(caps_.il1, caps_.il, n);
  if (remove != kImpossible && insert != kImpossible) {
    const int removeAt = lines > 0 ? top : bottom - n + 1;
    const int insertAt = lines > 0 ? bottom - n + 1 : top;
    best = Shorter(best, Expand(caps_.cup, removeAt, 0) + remove + Expand(caps_.cup, insertAt, 0) + insert);
  }
  return best;
}

void ScreenWriter::ApplyScroll(int top, int bottom, int lines) {
  const auto C = static_cast<std::size_t>(areaColumns_);
  auto moveRow = [&](int to, int from) {
    for (std::size_t c = 0; c < C; ++c) {
      shadow_[to * C + c] = shadow_[from * C + c];
      known_[to * C + c] = known_[from * C + c];
    }
  };
  auto forgetRow = [&](int r) {
    for (std::size_t c = 0; c < C; ++c) known_[r * C + c] = false;
  };
  if (lines > 0) {
    for (int r = top; r <= bottom - lines; ++r) moveRow(r, r + lines);
    for (int r = bottom - lines + 1; r <= bottom; ++r) forgetRow(r);
  } else {
    const int n = -lines;
    for (int r = bottom; r >= top + n; --r) moveRow(r, r - n);
    for (int r = top; r < top + n; ++r) forgetRow(r);
  }
  positionKnown_ = false;
  pendingWrap_ = false;
}

namespace {

std::uint64_t CellHash(std::uint64_t h, const Cell& cell) {
  auto mix = [&h](std::uint8_t byte) { h = (h ^ byte) * 0x100000001B3ull; };
  for (std::uint8_t i = 0; i < cell.length; ++i) mix(static_cast<std::uint8_t>(cell.text[i]));
  mix(cell.length);
  mix(cell.acs ? 1 : 0);
  mix(cell.look.foreground);
  mix(cell.look.background);
  mix(cell.look.flags);
  return h;
}

}  // namespace

void ScreenWriter::ScrollMovedRows(const std::vector<Cell>& cells) {
  const int R = areaRows_;
  const int C = areaColumns_;
  if (R < 3 || R > caps_.rows || C > caps_.columns) return;
  // Each row's cells that the terminal shows already, and a hash of each
  // new row and of each wholly known shown row: a row that moved mostly
  // arrives whole, and the shifts it suggests are the ones worth counting.
  std::vector<int> same(R, 0);
  std::vector<std::uint64_t> newHash(R), shownHash(R);
  std::vector<bool> shownWhole(R, true);
  for (int r = 0; r < R; ++r) {
    std::uint64_t a = 0xCBF29CE484222325ull, b = a;
    for (int c = 0; c < C; ++c) {
      const Cell& cell = cells[r * C + c];
      a = CellHash(a, cell);
      const std::size_t i = static_cast<std::size_t>(r * C + c);
      if (!known_[i]) shownWhole[r] = false;
      b = CellHash(b, shadow_[i]);
      if (known_[i] && shadow_[i] == cell) ++same[r];
    }
    newHash[r] = a;
    shownHash[r] = b;
  }
  std::vector<bool> candidate(2 * R, false);
  for (int r = 0; r < R; ++r) {
    if (same[r] == C) continue;
    for (int from = 0; from < R; ++from)
      if (from != r && shownWhole[from] && shownHash[from] == newHash[r]) candidate[from - r + R] = true;
  }
  int bestTop = 0, bestBottom = 0, bestLines = 0;
  long bestGain = 0;
  std::vector<long> gain(R + 1), kept(R + 1);
  for (int k = 1 - R; k < R; ++k) {
    if (!candidate[k + R]) continue;
    // gain[r]: what row r saves when it comes from row r + k; prefix sums.
    gain[0] = kept[0] = 0;
    for (int r = 0; r < R; ++r) {
      long match = 0;
      const int from = r + k;
      if (from >= 0 && from < R)
        for (int c = 0; c < C; ++c) {
          const std::size_t i = static_cast<std::size_t>(from * C + c);
          if (known_[i] && shadow_[i] == cells[r * C + c]) ++match;
        }
      gain[r + 1] = gain[r] + match - same[r];
      kept[r + 1] = kept[r] + same[r];
    }
    const int n = k > 0 ? k : -k;
    // Rows t..m come from t+k..m+k; the n rows the scroll uncovers lose
    // what they showed.
    for (int t = 0; t < R; ++t)
      for (int m = t; m < R; ++m) {
        const int top = k > 0 ? t : t - n;
        const int bottom = k > 0 ? m + n : m;
        if (top < 0 || bottom >= R) continue;
        const long uncovered = k > 0 ? kept[bottom + 1] - kept[m + 1] : kept[t] - kept[top];
        const long g = gain[m + 1] - gain[t] - uncovered;
        if (g > bestGain) {
          bestGain = g;
          bestTop = top;
          bestBottom = bottom;
          bestLines = k;
        }
      }
  }
  if (bestLines == 0) return;
  const std::string bytes = ScrollBytes(bestTop, bestBottom, bestLines);
  // A cell costs a byte at least: scroll only when it saves more than that.
  if (bytes == kImpossible || static_cast<long>(bytes.size()) >= bestGain) return;
  // The uncovered lines are erased in the current look: beyond the area
  // (a larger terminal) they must stay in the terminal's own colours.
  if (caps_.columns > C) SetLook(Look{});
  out_ += bytes;
  ApplyScroll(bestTop, bestBottom, bestLines);
}

void ScreenWriter::Frame(const std::vector<Cell>& cells) {
  if (cells.size() != shadow_.size()) return;
  ScrollMovedRows(cells);
  for (int row = 0; row < areaRows_; ++row) WriteRow(row, &cells[static_cast<std::size_t>(row * areaColumns_)]);
}

}  // namespace zav::platform
