// The bytes that bring a terminal from what it shows to what it must show:
// only the cells that differ from the shadow of shown cells, each reached
// by the cheapest cursor move and drawn with one SGR carrying only what
// changed. Pure: it is given terminfo's strings and returns bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zav::platform {

// terminfo's strings (padding removed; "" when the terminal has none).
struct TerminalCaps {
  std::string cup;                   // parameterised: row, column
  std::string cuf, cub, cuu, cud;    // parameterised: count
  std::string cuf1, cub1, cuu1, cud1, cr, home, clear;
  std::string sgr0, bold, blink, rev, smul;
  std::string setaf, setab;          // parameterised: ANSI colour
  std::string setf, setb;            // older form, PC colour order
  std::string smacs, rmacs, acsc;
  std::string civis, cnorm;
  std::string smam, rmam;
  std::string ech, el;               // erase characters (count), to the end of the line
  std::string csr;                   // parameterised: top row, bottom row
  std::string ind, ri, indn, rin;    // scroll the region up, down (indn, rin: count)
  std::string il1, dl1, il, dl;      // insert, delete lines (il, dl: count)
  bool autoMargins = false;          // am: writing the last column wraps
  bool backColourErase = false;      // bce: erasing paints the current background
  bool newlineGlitch = false;        // xenl: ...only at the next character
  int columns = 80;                  // the terminal's size
  int rows = 25;
};

// How a cell looks; `foreground` and `background` are ANSI colour numbers,
// kDefaultColour where no colour is sent (a terminal without colours).
struct Look {
  static constexpr std::uint8_t kDefaultColour = 0xFF;
  enum : std::uint8_t { kBold = 1, kBlink = 2, kReverse = 4, kUnderline = 8 };
  std::uint8_t foreground = kDefaultColour;
  std::uint8_t background = kDefaultColour;
  std::uint8_t flags = 0;
  bool operator==(const Look&) const = default;
};

struct Cell {
  char text[7] = {' '};  // the bytes of the character, in the locale's encoding
  std::uint8_t length = 1;
  bool acs = false;      // `text` is a letter of the line-drawing set
  Look look;
  bool operator==(const Cell&) const = default;
};

class ScreenWriter {
 public:
  // Learns the terminal; everything shown is then unknown.
  void SetTerminal(const TerminalCaps& caps);
  // The line-drawing set has this letter (acsc); a cell may then use it.
  bool HasAcs(char letter) const;
  // The cells kept in the shadow: the program's screen, from the top left.
  void SetArea(int columns, int rows);
  // The terminal's contents, cursor and modes are unknown: the next cells
  // are all written (after a resize, a stop, the notice).
  void Forget();
  // Blanks the terminal in its default colours (for the parts outside the
  // area, or for the notice): the area's cells stay unknown.
  void ClearTerminal();

  // Writes the cell unless the terminal shows it already.
  void Put(int row, int column, const Cell& cell);
  // Brings the whole area to `cells` (row by row, the area's size): rows
  // that moved by whole lines are scrolled by the terminal itself, then
  // every cell that still differs is written, runs of blanks erased where
  // the terminal can erase in their colour.
  void Frame(const std::vector<Cell>& cells);
  // Plain text at a place, in the terminal's default look (the notice).
  void Text(int row, int column, const std::string& text);
  // Puts the hardware cursor at the cell and shows it, or hides it.
  void Cursor(int row, int column, bool visible);

  // The bytes made so far, to be written to the terminal, then Take()n.
  const std::string& Bytes() const { return out_; }
  std::string Take();

 private:
  struct Sgr {
    bool ecma = false;              // every attribute is an ECMA-48 SGR
    bool offCodes = false;          // 22, 24, 25, 27 turn one attribute off
    std::string flag[4];            // parameters of bold, blink, reverse, underline
    std::string foreground[16];     // parameters, or the terminfo strings
    std::string background[16];
  };
  void BuildSgr();
  void SetLook(const Look& look);
  void SetAcs(bool on);
  void MoveTo(int row, int column, bool beforeText = true);
  std::string Horizontal(int row, int from, int to) const;
  std::string Vertical(int from, int to) const;
  std::string Repeat(const std::string& one, const std::string& many, int n) const;
  // The cell's place in the shadow, or -1 outside the area.
  std::ptrdiff_t Index(int row, int column) const;
  bool Shows(int row, int column, const Cell& cell) const;
  void Advance(int row, int column);
  // Frame's two steps.
  void ScrollMovedRows(const std::vector<Cell>& cells);
  void WriteRow(int row, const Cell* cells);
  // Whether erasing shows this cell exactly: a plain blank whose background
  // the erase paints.
  bool Erasable(const Cell& cell) const;
  // Erases from the cell to the end of the line when that is cheaper and
  // loses nothing; true when it did.
  bool EraseLineFrom(int row, int column, const Cell* cells);
  // The bytes that scroll rows top to bottom by `lines` (up when positive),
  // or kImpossible; the cursor's place is unknown afterwards.
  std::string ScrollBytes(int top, int bottom, int lines) const;
  void ApplyScroll(int top, int bottom, int lines);

  TerminalCaps caps_;
  Sgr sgr_;
  char acsMap_[128] = {};
  int areaColumns_ = 0;
  int areaRows_ = 0;
  std::vector<Cell> shadow_;
  std::vector<bool> known_;
  // The terminal's state as far as it is known.
  bool positionKnown_ = false;
  bool pendingWrap_ = false;  // the last column was written: only CR and cup are safe
  int row_ = 0;
  int column_ = 0;
  bool lookKnown_ = false;
  Look look_;
  bool acsKnown_ = false;
  bool acsOn_ = false;
  int cursorShown_ = -1;  // -1 unknown
  std::string out_;
};

}  // namespace zav::platform
