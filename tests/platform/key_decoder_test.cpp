/*
 * Checks how KeyDecoder turns terminal bytes into PC key and mouse events. Tests pass bytes to
 * Feed, collect finished events with Take, and call Expire to stand for the ESC delay running out,
 * so no test has to wait for real time. Unfinished input stays in the decoder between calls, which
 * Pending reports. Events are compared as text, built on one side by Describe and on the other by
 * Key and Mouse.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zav::platform {
namespace {

// Events as short strings, so a failure shows what came out.
std::string Describe(const DecodedEvent& e) {
  if (e.kind == DecodedEvent::Kind::kKey)
    return "key " + std::to_string(e.key.character) + "," + std::to_string(e.key.scan);
  return "mouse " + std::to_string(e.mask) + "/" + std::to_string(e.buttons) + " at " + std::to_string(e.column) +
         "," + std::to_string(e.row);
}

// Takes events until none is ready. Bytes of an unfinished sequence stay in the decoder, so a test
// can drain, feed or expire, and drain again.
std::vector<std::string> Drain(KeyDecoder& d) {
  std::vector<std::string> out;
  DecodedEvent e;
  while (d.Take(e)) out.push_back(Describe(e));
  return out;
}

// Key and Mouse must spell events exactly as Describe does; a change of format in one place needs
// the same change in the other.
std::string Key(int character, int scan) { return "key " + std::to_string(character) + "," + std::to_string(scan); }
// Columns and rows count from 0 here but from 1 in the terminal's report: "\x1b[<0;10;5M" becomes
// column 9, row 4. In the table, mask 2 goes with a left press and mask 1 with movement. The older
// X10 form adds 32 to each number, so in "\x1b[M !!" the space is button 0 and each '!' (33) is
// position 1, which gives 0,0.
std::string Mouse(int mask, int buttons, int column, int row) {
  return "mouse " + std::to_string(mask) + "/" + std::to_string(buttons) + " at " + std::to_string(column) + "," +
         std::to_string(row);
}

struct Case {
  const char* what;
  // A std::string can hold a NUL in the middle, provided the case gives the length itself, as "NUL
  // dropped" does.
  std::string bytes;
  std::vector<std::string> events;
  bool waits = false;  // the last event needs the ESC delay to pass
};

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Case>& Cases() {
  // Some literals are cut in two, as "\x1b" "1", because a hex escape swallows the hex digits
  // after it. Keys without a character have character 0 and are told apart by scan code. The
  // modifier number in a sequence is 1 plus Shift 1, Alt 2 and Ctrl 4: in "\x1b[1;6A" 6 means Ctrl
  // with Shift, which must give the same key as 5, Ctrl alone. Broken, unknown or over-long
  // sequences are followed by an ordinary key where possible, to show that the decoder recovers at
  // the right byte.
  static const std::vector<Case> cases = {
      {"Enter", "\r", {Key(13, 28)}},
      {"Ctrl-Enter as LF", "\n", {Key(10, 28)}},
      {"Ctrl-Enter, modifyOtherKeys", "\x1b[27;5;13~", {Key(10, 28)}},
      {"Ctrl-Enter, CSI u", "\x1b[13;5u", {Key(10, 28)}},
      {"Escape alone", "\x1b", {Key(27, 1)}, true},
      {"Escape twice", "\x1b\x1b", {Key(27, 1), Key(27, 1)}, true},
      {"Escape then Enter", "\x1b\r", {Key(27, 1), Key(13, 28)}},
      {"Backspace DEL", "\x7f", {Key(8, 14)}},
      {"Backspace BS", "\b", {Key(8, 14)}},
      {"Tab", "\t", {Key(9, 15)}},
      {"Shift-Tab", "\x1b[Z", {Key(0, 15)}},
      {"F1 SS3", "\x1bOP", {Key(0, 59)}},
      {"F1 vt220", "\x1b[11~", {Key(0, 59)}},
      {"F1 Linux console", "\x1b[[A", {Key(0, 59)}},
      {"F5 Linux console", "\x1b[[E", {Key(0, 63)}},
      {"F10", "\x1b[21~", {Key(0, 68)}},
      {"F12", "\x1b[24~", {Key(0, 134)}},
      {"Shift-F1", "\x1b[1;2P", {Key(0, 84)}},
      {"Ctrl-F4 xterm", "\x1b[1;5S", {Key(0, 97)}},
      {"Ctrl-F4 vt220", "\x1b[14;5~", {Key(0, 97)}},
      {"Ctrl-F4 rxvt", "\x1b[14^", {Key(0, 97)}},
      {"Alt-F4", "\x1b[1;3S", {Key(0, 107)}},
      {"Up normal mode", "\x1b[A", {Key(0, 72)}},
      {"Up application mode", "\x1bOA", {Key(0, 72)}},
      {"Down", "\x1bOB", {Key(0, 80)}},
      {"Left", "\x1b[D", {Key(0, 75)}},
      {"Right", "\x1bOC", {Key(0, 77)}},
      {"Home CSI H", "\x1b[H", {Key(0, 71)}},
      {"Home SS3 H", "\x1bOH", {Key(0, 71)}},
      {"Home 1~", "\x1b[1~", {Key(0, 71)}},
      {"Home rxvt 7~", "\x1b[7~", {Key(0, 71)}},
      {"End CSI F", "\x1b[F", {Key(0, 79)}},
      {"End 4~", "\x1b[4~", {Key(0, 79)}},
      {"End rxvt 8~", "\x1b[8~", {Key(0, 79)}},
      {"PgUp", "\x1b[5~", {Key(0, 73)}},
      {"PgDn", "\x1b[6~", {Key(0, 81)}},
      {"Ins", "\x1b[2~", {Key(0, 82)}},
      {"Del", "\x1b[3~", {Key(0, 83)}},
      {"Ctrl-Home", "\x1b[1;5H", {Key(0, 119)}},
      {"Ctrl-Home rxvt", "\x1b[7^", {Key(0, 119)}},
      {"Ctrl-End", "\x1b[1;5F", {Key(0, 117)}},
      {"Ctrl-End vt220", "\x1b[4;5~", {Key(0, 117)}},
      {"Ctrl-PgUp", "\x1b[5;5~", {Key(0, 132)}},
      {"Ctrl-PgDn", "\x1b[6;5~", {Key(0, 118)}},
      {"Ctrl-Up", "\x1b[1;5A", {Key(0, 141)}},
      {"Ctrl-Up old SS3", "\x1bO5A", {Key(0, 141)}},
      {"Ctrl-Up rxvt", "\x1bOa", {Key(0, 141)}},
      {"Ctrl-Down", "\x1b[1;5B", {Key(0, 145)}},
      {"Ctrl-Left", "\x1b[1;5D", {Key(0, 115)}},
      {"Ctrl-Right", "\x1b[1;5C", {Key(0, 116)}},
      {"Shift-Up is Up", "\x1b[1;2A", {Key(0, 72)}},
      {"Ctrl-Shift-Up is Ctrl-Up", "\x1b[1;6A", {Key(0, 141)}},
      {"Alt-Up", "\x1b[1;3A", {Key(0, 152)}},
      {"Alt-letter", "\x1bq", {Key(0, 16)}},
      {"Alt-Shift-letter", "\x1bQ", {Key(0, 16)}},
      {"Alt-digit", "\x1b" "1", {Key(0, 120)}},
      {"Alt-O after the delay", "\x1bO", {Key(0, 24)}, true},
      {"Escape then '[' after the delay", "\x1b[", {Key(27, 1), Key('[', 26)}, true},
      {"letters", "aZ", {Key('a', 30), Key('Z', 44)}},
      {"digits and signs", "0 ~?", {Key('0', 11), Key(' ', 57), Key('~', 41), Key('?', 53)}},
      {"Ctrl-letter", "\x01", {Key(1, 30)}},
      {"Ctrl-C dropped", "a\x03" "b", {Key('a', 30), Key('b', 48)}},
      {"NUL dropped", std::string("\0a", 2), {Key('a', 30)}},
      {"UTF-8 accents", "\xC3\xA9\xC3\xBC\xC3\x89", {Key(130, 0), Key(129, 0), Key(144, 0)}},
      {"UTF-8 box and Greek", "\xE2\x95\x94\xCE\xB1", {Key(201, 0), Key(224, 0)}},
      {"UTF-8 without a byte dropped", "\xE2\x82\xAC" "a\xC3\x88", {Key('a', 30)}},
      {"UTF-8 four bytes dropped", "\xF0\x9F\x98\x80" "a", {Key('a', 30)}},
      {"stray continuation byte", "\x80" "a", {Key('a', 30)}},
      {"UTF-8 cut by ASCII", "\xC3(", {Key('(', 10)}},
      {"unknown CSI", "\x1b[99~a", {Key('a', 30)}},
      {"unknown SS3", "\x1bOza", {Key('a', 30)}},
      {"CSI cut by Enter", "\x1b[12\r", {Key(13, 28)}},
      {"CSI cut by a key", "\x1b[1;\x1b[B", {Key(0, 80)}},
      {"incomplete CSI dropped after the delay", "\x1b[1;5", {}, true},
      {"mouse left press", "\x1b[<0;10;5M", {Mouse(2, 1, 9, 4)}},
      {"mouse release ignored", "\x1b[<0;10;5m", {}},
      {"mouse drag", "\x1b[<32;3;4M", {Mouse(1, 1, 2, 3)}},
      {"mouse motion", "\x1b[<35;80;25M", {Mouse(1, 0, 79, 24)}},
      {"mouse right press ignored", "\x1b[<2;3;4M", {}},
      {"mouse middle press ignored", "\x1b[<1;3;4M", {}},
      {"mouse wheel ignored", "\x1b[<64;3;4M", {}},
      {"mouse with Ctrl held", "\x1b[<16;1;1M", {Mouse(2, 1, 0, 0)}},
      {"mouse then key", "\x1b[<0;1;1Ma", {Mouse(2, 1, 0, 0), Key('a', 30)}},
      {"mouse malformed", "\x1b[<0;1Ma", {Key('a', 30)}},
      {"mouse X10", "\x1b[M !!", {Mouse(2, 1, 0, 0)}},
      {"mouse with a negative column dropped whole", "\x1b[<0;-5;3Ma", {Key('a', 30)}},
      {"mouse at column 0 dropped", "\x1b[<0;0;3Ma", {Key('a', 30)}},
      {"mouse with four numbers dropped", "\x1b[<0;1;2;3Ma", {Key('a', 30)}},
      {"mouse with an empty number dropped", "\x1b[<0;;3Ma", {Key('a', 30)}},
      {"mouse with another final dropped", "\x1b[<0;1;2Xa", {Key('a', 30)}},
      {"mouse cut by a key", "\x1b[<0;1\x1b[B", {Key(0, 80)}},
      {"over-long CSI dropped whole", "\x1b[" + std::string(40, '1') + "~a", {Key('a', 30)}},
      {"over-long CSI ends at a control byte", "\x1b[" + std::string(40, ';') + "\r", {Key(13, 28)}},
      {"over-long mouse report dropped whole", "\x1b[<" + std::string(40, '2') + ";1;1Ma", {Key('a', 30)}},
      {"over-long SS3 dropped whole", "\x1bO" + std::string(40, '5') + "Pa", {Key('a', 30)}},
  };
  return cases;
}

TEST(KeyDecoder, SequencesGiveTheirKeysWhetherFedAtOnceOrByteByByte) {
  for (const Case& c : Cases()) {
    KeyDecoder whole;
    whole.Feed(c.bytes);
    // Events ready before the delay are kept apart from those that Expire releases, so the check
    // below can tell an early key from a late one.
    std::vector<std::string> early = Drain(whole);
    whole.Expire();
    std::vector<std::string> all = early;
    for (const std::string& e : Drain(whole)) all.push_back(e);
    EXPECT_EQ(all, c.events) << c.what;
    if (!c.waits) {
      EXPECT_EQ(early, c.events) << c.what << ": a complete key must not wait for the delay";
    }
    // After Expire nothing may be held, or old bytes would join the next key.
    EXPECT_FALSE(whole.Pending()) << c.what;

    KeyDecoder split;
    std::vector<std::string> bytewise;
    for (char b : c.bytes) {
      // The byte b lives for one turn of the loop, so the decoder has to keep its own copy of an
      // unfinished sequence.
      split.Feed(std::string_view(&b, 1));
      for (const std::string& e : Drain(split)) bytewise.push_back(e);
    }
    // Expire comes only after the last byte, so the pieces must join up exactly as they do when
    // fed at once.
    split.Expire();
    for (const std::string& e : Drain(split)) bytewise.push_back(e);
    EXPECT_EQ(bytewise, c.events) << c.what << " (byte by byte)";
  }
}

TEST(KeyDecoder, AnOverLongSequenceSplitOverTwoReadsLeavesNoTail) {
  const std::string sequence = "\x1b[" + std::string(60, '9') + ";2~";
  // The cuts all fall among the sixty digits, which take up positions 2 to 61, so each second read
  // begins in the middle of the number.
  for (std::size_t cut : {std::size_t{10}, std::size_t{33}, std::size_t{50}}) {
    KeyDecoder d;
    d.Feed(sequence.substr(0, cut));
    d.Feed(sequence.substr(cut) + "x");
    // A decoder that forgot it was skipping would report the leftover digits as '9' keys before
    // the x.
    EXPECT_EQ(Drain(d), std::vector<std::string>{Key('x', 45)}) << "cut at " << cut;
    EXPECT_FALSE(d.Pending());
  }
}

// The same two bytes have two meanings: ESC and x without an Expire between them are Alt-X,
// character 0 with scan 45; with one between them they are Escape and a plain x.
TEST(KeyDecoder, EscapeAndAltAreSplitByTheDelay) {
  KeyDecoder d;
  d.Feed("\x1b");
  EXPECT_TRUE(d.Pending());
  EXPECT_TRUE(Drain(d).empty());
  d.Feed("x");  // within the delay: Alt-X
  EXPECT_EQ(Drain(d), std::vector<std::string>{Key(0, 45)});

  d.Feed("\x1b");
  d.Expire();  // the delay passed: Escape, and the letter is a letter
  d.Feed("x");
  EXPECT_EQ(Drain(d), (std::vector<std::string>{Key(27, 1), Key('x', 45)}));
  EXPECT_FALSE(d.Pending());

  d.Expire();  // nothing held: nothing happens
  EXPECT_TRUE(Drain(d).empty());
}

TEST(KeyDecoder, AltLettersAndPlainLettersCarryThePcScanCodes) {
  const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  // Scan codes run on along each keyboard row, so a letter's code is the row's first plus its
  // index: S is at index 1 of the second row, 30 + 1 = 31.
  const int first[] = {16, 30, 44};
  for (int r = 0; r < 3; ++r)
    for (int i = 0; rows[r][i] != 0; ++i) {
      char upper = rows[r][i];
      char lower = static_cast<char>(upper - 'A' + 'a');
      KeyDecoder d;
      // ESC applies to the next letter only, so the two letters after it must come out plain. For
      // S the three events are 0,31 then 'S',31 then 's',31. The std::string makes + append
      // characters; on a bare literal it would move a pointer.
      d.Feed(std::string("\x1b") + lower + upper + lower);
      EXPECT_EQ(Drain(d), (std::vector<std::string>{Key(0, first[r] + i), Key(upper, first[r] + i),
                                                    Key(lower, first[r] + i)}))
          << upper;
    }
}

TEST(KeyDecoder, PartialInputIsHeldUntilCompleteOrExpired) {
  // The last two are cut UTF-8 characters: 0xC3 starts a two-byte one, and 0xE2 0x95 is two bytes
  // of three.
  for (const char* partial : {"\x1b", "\x1b[", "\x1b[1;", "\x1bO", "\x1b[<0;1", "\xC3", "\xE2\x95"}) {
    KeyDecoder d;
    d.Feed(partial);
    EXPECT_TRUE(d.Pending()) << partial;
    EXPECT_TRUE(Drain(d).empty()) << partial;
  }
}

TEST(KeyDecoder, TerminfoSequencesAreAddedAndWin) {
  KeyDecoder d;
  d.AddSequence("\x1b[G", {0, 76});   // a sequence of its own
  // Without this call the sequence means Home, scan 71, as in the table above; the added meaning
  // must replace it.
  d.AddSequence("\x1b[1~", {0, 82});  // this terminal's meaning wins
  d.AddSequence("\x7f", {0, 83});     // not an escape sequence: ignored
  d.Feed("\x1b[G\x1b[1~\x7f");
  // The last event shows that DEL is still Backspace, 8,14, and not the 0,83 given for it.
  EXPECT_EQ(Drain(d), (std::vector<std::string>{Key(0, 76), Key(0, 82), Key(8, 14)}));
}

TEST(KeyDecoder, Latin1FallbackReadsBytesThatAreNotUtf8) {
  KeyDecoder strict;
  // 0xE9 announces a three-byte character, but t cannot continue it, so the strict decoder drops
  // that byte and still reads t.
  strict.Feed("\xE9t\xC3\xA9");
  EXPECT_EQ(Drain(strict), (std::vector<std::string>{Key('t', 20), Key(130, 0)}));

  KeyDecoder latin;
  latin.SetLatin1Fallback(true);
  // Valid UTF-8 comes first even with the fallback on: 0xC3 0xA9 gives one é, byte 130, not two
  // Latin-1 characters. The lone 0xE9 gives the same é once t shows that it began no sequence. The
  // final 0xE7 could still begin one, so it is held back, and Expire then turns it into ç, byte
  // 135.
  latin.Feed("\xE9t\xC3\xA9\xE7");
  EXPECT_EQ(Drain(latin), (std::vector<std::string>{Key(130, 0), Key('t', 20), Key(130, 0)}));
  latin.Expire();  // the last byte might have begun a sequence
  EXPECT_EQ(Drain(latin), std::vector<std::string>{Key(135, 0)});
}

}  // namespace
}  // namespace zav::platform
