// The terminal console's output: the cells of the video buffer that
// changed since the last present, the cursor, and the small-terminal notice.
#include "platform/terminal_output.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>

#include "platform/cp437.h"
#include "platform/glyph_map.h"
#include "platform/mouse_driver.h"
#include "platform/terminal_console.h"
#include "platform/video.h"

namespace zav::platform {

namespace {

// Pair numbers: pair 0 is white on black (assumed as the default colours,
// so 8 x 8 fits the 64 pairs of an 8-colour terminal); fg ^ 7 puts it there.
short PairOf(int foreground, int background, int colours) {
  return static_cast<short>(background * colours + (foreground ^ 7));
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CharacterCount(std::string_view s) {
  int n = 0;
  for (char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

}  // namespace

std::vector<std::string> WrapWords(std::string_view text, int width) {
  constexpr std::string_view kNoBreak = "\xC2\xA0";
  if (width < 1) width = 1;
  std::vector<std::string> lines;
  std::string line;
  int lineWidth = 0;
  auto place = [&](std::string word) {
    // A word wider than a line fills lines of its own.
    while (CharacterCount(word) > width) {
      if (lineWidth > 0) lines.push_back(std::move(line));
      std::size_t cut = 0;
      for (int n = 0; n < width; ++n)
        do ++cut; while (cut < word.size() && IsContinuation(word[cut]));
      lines.push_back(word.substr(0, cut));
      while (lines.back().ends_with(' ')) lines.back().pop_back();
      word.erase(0, cut);
      while (word.starts_with(' ')) word.erase(0, 1);
      line.clear();
      lineWidth = 0;
    }
    const int w = CharacterCount(word);
    if (w == 0) return;
    if (lineWidth > 0 && lineWidth + 1 + w > width) {
      lines.push_back(std::move(line));
      line.clear();
      lineWidth = 0;
    }
    if (lineWidth > 0) {
      line += ' ';
      ++lineWidth;
    }
    line += word;
    lineWidth += w;
  };
  std::string word;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') {
      place(std::move(word));
      word.clear();
    } else if (text.substr(i, kNoBreak.size()) == kNoBreak) {
      word += ' ';
      i += kNoBreak.size() - 1;
    } else {
      word += text[i];
    }
  }
  place(std::move(word));
  if (lineWidth > 0) lines.push_back(std::move(line));
  return lines;
}

void TerminalConsole::SetUpColours() {
  depth_ = ColourDepth::kNone;
  if (!has_colors() || start_color() != OK) return;
  int colours = 0;
  if (COLORS >= 16 && COLOR_PAIRS >= 128)
    colours = 16;
  else if (COLORS >= 8 && COLOR_PAIRS >= 64)
    colours = 8;
  else
    return;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int bg = 0; bg < 8; ++bg)
    for (int fg = 0; fg < colours; ++fg) {
      short pair = PairOf(fg, bg, colours);
      if (pair != 0) init_pair(pair, static_cast<short>(fg), static_cast<short>(bg));
    }
  depth_ = colours == 16 ? ColourDepth::kSixteen : ColourDepth::kEight;
}

void TerminalConsole::DrawCell(int row, int column, char32_t glyph, std::uint8_t attribute, ColourDepth depth) {
  CellLook look = LookOf(attribute, depth);
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.blink) attrs |= A_BLINK;
  if (look.reverse) attrs |= A_REVERSE;
  if (look.underline) attrs |= A_UNDERLINE;
  short pair = 0;
  if (depth != ColourDepth::kNone)
    pair = PairOf(look.foreground, look.background, depth == ColourDepth::kSixteen ? 16 : 8);
  if (look.blank) {
    glyph = U' ';
    attrs = A_NORMAL;
  }
  // A character the locale cannot show in one cell gets its narrow form.
  if (wcwidth(static_cast<wchar_t>(glyph)) == 1) {
    wchar_t text[2] = {static_cast<wchar_t>(glyph), 0};
    cchar_t cell;
    setcchar(&cell, text, attrs, pair, nullptr);
    mvadd_wch(row, column, &cell);
    return;
  }
  NarrowGlyph narrow = NarrowFormOf(glyph);
  chtype c = narrow.acs != 0 ? NCURSES_ACS(narrow.acs) : static_cast<unsigned char>(narrow.ascii);
  mvaddch(row, column, c | attrs | static_cast<chtype>(COLOR_PAIR(pair)));
}

void TerminalConsole::Present() {
  if (!started_) return;
  // A signal may have come while nobody polled: never draw on a terminal
  // that was given back or has changed size.
  HandleWake();
  const int needColumns = Bios.columns;
  const int needRows = Bios.rowsMinusOne + 1;
  if (columns_ < needColumns || rows_ < needRows) {
    ShowNotice(needColumns, needRows);
    return;
  }
  // Mode 7 shows its attributes the monochrome way, as a colour adapter does.
  const ColourDepth depth = Bios.mode == 7 ? ColourDepth::kNone : depth_;
  if (noticeShown_ || depth != shownDepth_ || needColumns != shownColumns_ ||
      shown_.size() != static_cast<std::size_t>(needColumns * needRows))
    redrawAll_ = true;
  if (redrawAll_) {
    erase();
    clearok(curscr, TRUE);
    shown_.assign(static_cast<std::size_t>(needColumns * needRows), Shown{});
    shownColumns_ = needColumns;
    shownDepth_ = depth;
    noticeShown_ = false;
    redrawAll_ = false;
  }

  char32_t glyphs[256];
  for (int code = 0; code < 256; ++code) {
    glyphs[code] = kCp437ToUnicode[code];
    if (const std::uint8_t* bitmap = LoadedGlyph(code))
      if (char32_t hint = KeyHintGlyph(bitmap)) glyphs[code] = hint;
  }
  const bool overlay = MouseDriver.present && MouseDriver.positionKnown && MouseDriver.hideCount == 0;
  for (int row = 0; row < needRows; ++row)
    for (int column = 0; column < needColumns; ++column) {
      const std::uint8_t* cell = &VideoBuffer[(row * needColumns + column) * 2];
      std::uint8_t attribute = cell[1];
      // The mouse cursor: all eight attribute bits inverted, on screen only.
      if (overlay && row == MouseDriver.row && column == MouseDriver.column) attribute ^= 0xFF;
      Shown now{glyphs[cell[0]], attribute};
      Shown& before = shown_[static_cast<std::size_t>(row * needColumns + column)];
      if (now.glyph == before.glyph && now.attribute == before.attribute) continue;
      before = now;
      DrawCell(row, column, now.glyph, attribute, depth);
    }

  if (CursorVisible() && Bios.cursorColumn < needColumns && Bios.cursorRow < needRows) {
    move(Bios.cursorRow, Bios.cursorColumn);
    curs_set(1);
  } else {
    curs_set(0);
  }
  refresh();
}

void TerminalConsole::ShowNotice(int needColumns, int needRows) {
  if (noticeShown_ && !redrawAll_) return;
  // No-break spaces keep "fenêtre :" and "80 × 25" on one line.
  char text[200];
  std::snprintf(text, sizeof text,
                utf8_ ? "Agrandissez la fen\xC3\xAAtre\xC2\xA0: ZAV demande %d\xC2\xA0\xC3\x97\xC2\xA0%d "
                        "caract\xC3\xA8res (actuellement %d\xC2\xA0\xC3\x97\xC2\xA0%d)."
                      : "Agrandissez la fenetre\xC2\xA0: ZAV demande %d\xC2\xA0x\xC2\xA0%d caracteres "
                        "(actuellement %d\xC2\xA0x\xC2\xA0%d).",
                needColumns, needRows, columns_, rows_);
  std::vector<std::string> lines = WrapWords(text, columns_);
  // One left margin for the block, so that every line starts under the first.
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, CharacterCount(line));
  const int left = std::max(0, (columns_ - width) / 2);
  const int top = std::max(0, (rows_ - static_cast<int>(lines.size())) / 2);
  erase();
  for (std::size_t i = 0; i < lines.size() && top + static_cast<int>(i) < rows_; ++i)
    mvaddnstr(top + static_cast<int>(i), left, lines[i].c_str(), static_cast<int>(lines[i].size()));
  curs_set(0);
  clearok(curscr, TRUE);
  refresh();
  noticeShown_ = true;
  redrawAll_ = false;
}

}  // namespace zav::platform
