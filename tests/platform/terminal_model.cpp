/*
 * Replays terminal bytes on a grid of cells. Feed splits them into escape sequences, control bytes
 * and UTF-8 glyphs; glyphs go to Print, and CSI sequences to Csi, which moves, erases, scrolls or
 * passes colours to Sgr. They share the cursor, the scroll region, the current look and the
 * pending wrap. Positions are zero-based here but count from one in the sequences. A sequence must
 * arrive whole within one Feed call.
 */
#include "platform/terminal_model.h"

#include <algorithm>
#include <cstdlib>

namespace zav::platform::testing {

namespace {

// The added semicolon closes the last number, so an empty string still gives one entry. An omitted
// number becomes -1: "5;;7" gives 5, -1, 7.
std::vector<int> Numbers(const std::string& parameters) {
  std::vector<int> n;
  std::string one;
  for (char c : parameters + ";") {
    if (c == ';') {
      n.push_back(one.empty() ? -1 : std::atoi(one.c_str()));
      one.clear();
    } else if (c >= '0' && c <= '9') {
      one += c;
    }
  }
  return n;
}

// Zero counts as omitted, so a move or scroll by 0 acts as one by 1.
int First(const std::vector<int>& n, int otherwise) { return n.empty() || n[0] <= 0 ? otherwise : n[0]; }

}  // namespace

TerminalModel::TerminalModel(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)), bottom_(rows - 1) {}

bool TerminalModel::Shows(int row, int column, const Cell& cell) const {
  const Cell& shown = At(row, column);
  const bool blank = cell.length == 1 && cell.text[0] == ' ';
  if (!blank) return shown == cell;
  // Reverse and underline show even without a glyph, so a blank must still match in these two and
  // in its background.
  constexpr std::uint8_t kShowsOnBlank = Look::kReverse | Look::kUnderline;
  return shown.length == 1 && shown.text[0] == ' ' && shown.look.background == cell.look.background &&
         (shown.look.flags & kShowsOnBlank) == (cell.look.flags & kShowsOnBlank);
}

void TerminalModel::Feed(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x1B && i + 1 < bytes.size()) {
      const char next = bytes[i + 1];
      if (next == '[') {
        // Parameters run up to the first byte from 0x40 to 0x7E, which names the command: in
        // "\x1b[21;4HX" they are "21;4", the command is H, and X is the next glyph.
        std::size_t j = i + 2;
        while (j < bytes.size() && !(bytes[j] >= 0x40 && bytes[j] <= 0x7E)) ++j;
        if (j >= bytes.size()) return;
        std::string parameters = bytes.substr(i + 2, j - i - 2);
        if (!parameters.empty() && parameters[0] == '?')
          ;  // private modes: cursor, mouse, margins
        else
          Csi(parameters, bytes[j]);
        i = j + 1;
      } else if (next == '(' && i + 2 < bytes.size()) {
        acs_ = bytes[i + 2] == '0';
        i += 3;
      } else if (next == 'M') {
        pendingWrap_ = false;
        // Reverse line feed: at the region's top the text moves down and the cursor stays.
        if (row_ == top_)
          ScrollDown(top_, bottom_, 1);
        else if (row_ > 0)
          --row_;
        i += 2;
      } else {
        i += 2;
      }
    } else if (c == '\r') {
      column_ = 0;
      pendingWrap_ = false;
      ++i;
    } else if (c == '\n') {
      pendingWrap_ = false;
      LineFeed();
      ++i;
    } else if (c == '\b') {
      if (column_ > 0) --column_;
      pendingWrap_ = false;
      ++i;
    } else if (c >= 0x20) {
      // UTF-8 continuation bytes have the top bits 10, so they join their lead byte and the whole
      // glyph takes one cell.
      std::size_t n = 1;
      while (i + n < bytes.size() && (static_cast<unsigned char>(bytes[i + n]) & 0xC0) == 0x80) ++n;
      Print(bytes.substr(i, n));
      i += n;
    } else {
      ++i;
    }
  }
}

// Scrolls only from the region's last row. A cursor below the region just stops at the last row of
// the screen, and the column is kept either way.
void TerminalModel::LineFeed() {
  if (row_ == bottom_)
    ScrollUp(top_, bottom_, 1);
  else if (row_ < rows_ - 1)
    ++row_;
}

// A glyph in the last column leaves the cursor there with a wrap pending, and only the next glyph
// moves to a new line. That is why filling the bottom right corner does not scroll.
void TerminalModel::Print(const std::string& glyph) {
  if (pendingWrap_) {
    pendingWrap_ = false;
    column_ = 0;
    LineFeed();
  }
  Cell& cell = CellAt(row_, column_);
  // Cleared first so that no bytes of a longer glyph remain behind a shorter one.
  cell = Cell{};
  std::copy(glyph.begin(), glyph.end(), cell.text);
  cell.length = static_cast<std::uint8_t>(glyph.size());
  cell.acs = acs_;
  cell.look = look_;
  if (column_ == columns_ - 1)
    pendingWrap_ = true;
  else
    ++column_;
}

void TerminalModel::Erase(int row, int from, int to) {
  for (int c = from; c < to && c < columns_; ++c) {
    Cell blank;
    blank.look.background = look_.background;  // back colour erase
    CellAt(row, c) = blank;
  }
}

void TerminalModel::ScrollUp(int top, int bottom, int n) {
  for (int k = 0; k < n; ++k) {
    // Copied from the top down, so each row is read before it is overwritten; ScrollDown runs the
    // other way for the same reason.
    for (int r = top; r < bottom; ++r)
      for (int c = 0; c < columns_; ++c) CellAt(r, c) = At(r + 1, c);
    Erase(bottom, 0, columns_);
  }
}

void TerminalModel::ScrollDown(int top, int bottom, int n) {
  for (int k = 0; k < n; ++k) {
    for (int r = bottom; r > top; --r)
      for (int c = 0; c < columns_; ++c) CellAt(r, c) = At(r - 1, c);
    Erase(top, 0, columns_);
  }
}

void TerminalModel::Csi(const std::string& parameters, char final) {
  const std::vector<int> n = Numbers(parameters);
  const int count = First(n, 1);
  // Colours and erases to the right leave a pending wrap standing; any other command cancels it.
  if (final != 'm' && final != 'K' && final != 'X') pendingWrap_ = false;
  switch (final) {
    case 'H':
      row_ = std::min(First(n, 1), rows_) - 1;
      column_ = std::min(n.size() > 1 && n[1] > 0 ? n[1] : 1, columns_) - 1;
      break;
    case 'A': row_ = std::max(0, row_ - count); break;
    case 'B': row_ = std::min(rows_ - 1, row_ + count); break;
    case 'C': column_ = std::min(columns_ - 1, column_ + count); break;
    case 'D': column_ = std::max(0, column_ - count); break;
    case 'K': Erase(row_, column_, columns_); break;
    case 'X': Erase(row_, column_, column_ + count); break;
    case 'J':
      for (int r = 0; r < rows_; ++r) Erase(r, 0, columns_);
      break;
    case 'r':
      // "2;24r" makes rows 1 to 23 the region. An omitted bottom means the last row, and the
      // cursor goes home.
      top_ = First(n, 1) - 1;
      bottom_ = (n.size() > 1 && n[1] > 0 ? n[1] : rows_) - 1;
      row_ = column_ = 0;
      break;
    case 'S': ScrollUp(top_, bottom_, count); break;
    case 'T': ScrollDown(top_, bottom_, count); break;
    case 'L':
      // Inserting lines is a scroll of the part from the cursor's row to the region's bottom;
      // outside the region no row moves.
      if (row_ >= top_ && row_ <= bottom_) ScrollDown(row_, bottom_, count);
      column_ = 0;
      break;
    case 'M':
      if (row_ >= top_ && row_ <= bottom_) ScrollUp(row_, bottom_, count);
      column_ = 0;
      break;
    case 'm': Sgr(parameters); break;
    default: break;
  }
}

// Codes act from left to right on the look kept between calls: "0;37;40" resets it, then sets
// foreground 7 and background 0.
void TerminalModel::Sgr(const std::string& parameters) {
  const std::vector<int> n = Numbers(parameters.empty() ? "0" : parameters);
  for (std::size_t i = 0; i < n.size(); ++i) {
    const int p = n[i] < 0 ? 0 : n[i];
    if (p == 0) look_ = Look{};
    else if (p == 1) look_.flags |= Look::kBold;
    else if (p == 5) look_.flags |= Look::kBlink;
    else if (p == 7) look_.flags |= Look::kReverse;
    else if (p == 4) look_.flags |= Look::kUnderline;
    else if (p == 22) look_.flags &= static_cast<std::uint8_t>(~Look::kBold);
    else if (p == 25) look_.flags &= static_cast<std::uint8_t>(~Look::kBlink);
    else if (p == 27) look_.flags &= static_cast<std::uint8_t>(~Look::kReverse);
    else if (p == 24) look_.flags &= static_cast<std::uint8_t>(~Look::kUnderline);
    else if (p >= 30 && p <= 37) look_.foreground = static_cast<std::uint8_t>(p - 30);
    else if (p >= 90 && p <= 97) look_.foreground = static_cast<std::uint8_t>(p - 90 + 8);
    else if (p >= 40 && p <= 47) look_.background = static_cast<std::uint8_t>(p - 40);
    else if (p >= 100 && p <= 107) look_.background = static_cast<std::uint8_t>(p - 100 + 8);
    else if ((p == 38 || p == 48) && i + 2 < n.size() && n[i + 1] == 5) {
      (p == 38 ? look_.foreground : look_.background) = static_cast<std::uint8_t>(n[i + 2]);
      // The 5 and the colour number are used up here; read as codes of their own, the 5 would
      // switch blink on.
      i += 2;
    }
  }
}

}  // namespace zav::platform::testing
