// The terminal console's output: the cells of the video buffer that
// changed since the last present, the cursor, and the small-terminal notice.
#include "platform/terminal_output.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwchar>

#include "platform/cp437.h"
#include "platform/glyph_map.h"
#include "platform/mouse_driver.h"
#include "platform/terminal_console.h"
#include "platform/terminal_signals.h"
#include "platform/terminal_terminfo.h"
#include "platform/video.h"

namespace zav::platform {

namespace {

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
  const bool settable = (!caps_.setaf.empty() && !caps_.setab.empty()) || (!caps_.setf.empty() && !caps_.setb.empty());
  if (!settable) return;
  const int colours = TerminfoNumber("colors");
  const int pairs = TerminfoNumber("pairs");
  if (colours >= 16 && pairs >= 128)
    depth_ = ColourDepth::kSixteen;
  else if (colours >= 8 && pairs >= 64)
    depth_ = ColourDepth::kEight;
}

namespace {

// What a code page 437 byte is written as: the glyph in the locale's own
// encoding when it shows in one cell, else its narrow form.
Cell GlyphCell(char32_t glyph, const ScreenWriter& writer) {
  Cell cell;
  if (wcwidth(static_cast<wchar_t>(glyph)) == 1) {
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    std::size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state);
    if (n != static_cast<std::size_t>(-1) && n <= sizeof cell.text) {
      std::copy(bytes, bytes + n, cell.text);
      cell.length = static_cast<std::uint8_t>(n);
      return cell;
    }
  }
  NarrowGlyph narrow = NarrowFormOf(glyph);
  cell.acs = narrow.acs != 0 && writer.HasAcs(narrow.acs);
  cell.text[0] = cell.acs ? narrow.acs : narrow.ascii;
  cell.length = 1;
  return cell;
}

Look LookFor(std::uint8_t attribute, ColourDepth depth, bool& blank) {
  const CellLook c = LookOf(attribute, depth);
  Look look;
  blank = c.blank;
  if (c.blank) return look;
  if (depth != ColourDepth::kNone) {
    look.foreground = static_cast<std::uint8_t>(c.foreground);
    look.background = static_cast<std::uint8_t>(c.background);
  }
  look.flags = static_cast<std::uint8_t>((c.bold ? Look::kBold : 0) | (c.blink ? Look::kBlink : 0) |
                                         (c.reverse ? Look::kReverse : 0) | (c.underline ? Look::kUnderline : 0));
  return look;
}

}  // namespace

void TerminalConsole::UpdateGlyphCells() {
  for (int code = 0; code < 256; ++code) {
    char32_t glyph = kCp437ToUnicode[code];
    if (const std::uint8_t* bitmap = LoadedGlyph(code))
      if (char32_t hint = KeyHintGlyph(bitmap)) glyph = hint;
    if (glyphCellsKnown_ && glyph == glyphOf_[code]) continue;
    glyphOf_[code] = glyph;
    glyphCells_[code] = GlyphCell(glyph, writer_);
  }
  glyphCellsKnown_ = true;
}

void TerminalConsole::Send() {
  const std::string bytes = writer_.Take();
  WriteAll(STDOUT_FILENO, bytes.data(), bytes.size());
}

void TerminalConsole::Present() {
  if (!started_) return;
  // A signal may have come while nobody polled: never draw on a terminal
  // that was given back or has changed size.
  HandleWake();
  const int needColumns = Bios.columns;
  const int needRows = Bios.rowsMinusOne + 1;
  if (ScreenTooSmall()) {
    ShowNotice(needColumns, needRows);
    return;
  }
  // Mode 7 shows its attributes the monochrome way, as a colour adapter does.
  const ColourDepth depth = Bios.mode == 7 ? ColourDepth::kNone : depth_;
  if (noticeShown_ || depth != shownDepth_ || needColumns != shownColumns_ || needRows != shownRows_)
    redrawAll_ = true;
  if (redrawAll_) {
    writer_.SetArea(needColumns, needRows);
    // Every cell of the screen is written; only a larger terminal is
    // blanked first, for what lies outside it.
    if (caps_.columns > needColumns || caps_.rows > needRows) writer_.ClearTerminal();
    shownColumns_ = needColumns;
    shownRows_ = needRows;
    shownDepth_ = depth;
    noticeShown_ = false;
    redrawAll_ = false;
  }

  UpdateGlyphCells();
  const bool overlay = MouseDriver.present && MouseDriver.positionKnown && MouseDriver.hideCount == 0;
  frame_.resize(static_cast<std::size_t>(needColumns * needRows));
  for (int row = 0; row < needRows; ++row)
    for (int column = 0; column < needColumns; ++column) {
      const std::size_t at = static_cast<std::size_t>(row * needColumns + column);
      const std::uint8_t* cell = &VideoBuffer[at * 2];
      std::uint8_t attribute = cell[1];
      // The mouse cursor: all eight attribute bits inverted, on screen only.
      if (overlay && row == MouseDriver.row && column == MouseDriver.column) attribute ^= 0xFF;
      bool blank = false;
      Look look = LookFor(attribute, depth, blank);
      frame_[at] = blank ? Cell{} : glyphCells_[cell[0]];
      frame_[at].look = look;
    }
  writer_.Frame(frame_);
  const bool cursor = CursorVisible() && Bios.cursorColumn < needColumns && Bios.cursorRow < needRows;
  writer_.Cursor(Bios.cursorRow, Bios.cursorColumn, cursor);
  Send();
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
                needColumns, needRows, caps_.columns, caps_.rows);
  std::vector<std::string> lines = WrapWords(text, caps_.columns);
  // One left margin for the block, so that every line starts under the first.
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, CharacterCount(line));
  const int left = std::max(0, (caps_.columns - width) / 2);
  const int top = std::max(0, (caps_.rows - static_cast<int>(lines.size())) / 2);
  writer_.ClearTerminal();
  for (std::size_t i = 0; i < lines.size() && top + static_cast<int>(i) < caps_.rows; ++i)
    writer_.Text(top + static_cast<int>(i), left, lines[i]);
  writer_.Cursor(0, 0, false);
  Send();
  noticeShown_ = true;
  redrawAll_ = false;
}

}  // namespace zav::platform
