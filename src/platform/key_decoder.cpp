#include "platform/key_decoder.h"

#include "platform/cp437.h"

namespace zav::platform {

namespace {

constexpr char kEsc = 0x1B;
// Longer than any key or mouse report; a longer run is junk.
constexpr std::size_t kMaxSequence = 32;

// A PC key with the scan codes its extended word has plain and with
// Shift, Ctrl and Alt.
struct ExtendedKey {
  std::uint8_t plain, shift, ctrl, alt;
};

constexpr ExtendedKey kUp{72, 72, 141, 152};
constexpr ExtendedKey kDown{80, 80, 145, 160};
constexpr ExtendedKey kRight{77, 77, 116, 157};
constexpr ExtendedKey kLeft{75, 75, 115, 155};
constexpr ExtendedKey kHome{71, 71, 119, 151};
constexpr ExtendedKey kEnd{79, 79, 117, 159};
constexpr ExtendedKey kPgUp{73, 73, 132, 153};
constexpr ExtendedKey kPgDn{81, 81, 118, 161};
constexpr ExtendedKey kIns{82, 82, 146, 162};
constexpr ExtendedKey kDel{83, 83, 147, 163};

constexpr ExtendedKey FunctionKey(int n) {
  if (n <= 10) {
    auto k = static_cast<std::uint8_t>(n - 1);
    return {static_cast<std::uint8_t>(59 + k), static_cast<std::uint8_t>(84 + k),
            static_cast<std::uint8_t>(94 + k), static_cast<std::uint8_t>(104 + k)};
  }
  auto k = static_cast<std::uint8_t>(n - 11);
  return {static_cast<std::uint8_t>(133 + k), static_cast<std::uint8_t>(135 + k),
          static_cast<std::uint8_t>(137 + k), static_cast<std::uint8_t>(139 + k)};
}

// xterm's modifier parameter: 1 + (Shift 1 | Alt 2 | Ctrl 4 | Meta 8).
KeyWord Modified(const ExtendedKey& key, int modifier) {
  int bits = modifier - 1;
  if (bits & 4) return {0, key.ctrl};
  if (bits & 10) return {0, key.alt};
  if (bits & 1) return {0, key.shift};
  return {0, key.plain};
}

// Keys sent as CSI or SS3 with a final letter (cursor keys, Home, End,
// F1-F4): CSI X, SS3 X, CSI 1;mX and the older SS3 mX.
struct LetterForm {
  char final;
  ExtendedKey key;
  bool csiPlain;  // CSI X also means this key (not for P..S, which are not keys there)
};
constexpr LetterForm kLetterForms[] = {
    {'A', kUp, true},   {'B', kDown, true}, {'C', kRight, true},         {'D', kLeft, true},
    {'H', kHome, true}, {'F', kEnd, true},  {'P', FunctionKey(1), false}, {'Q', FunctionKey(2), false},
    {'R', FunctionKey(3), false},           {'S', FunctionKey(4), false},
};

// Keys sent as CSI n ~ (vt220 style) with CSI n;m~ for modifiers and
// rxvt's CSI n^ (Ctrl), CSI n$ (Shift), CSI n@ (Ctrl-Shift).
struct TildeForm {
  int number;
  ExtendedKey key;
};
constexpr TildeForm kTildeForms[] = {
    {1, kHome}, {7, kHome}, {4, kEnd},  {8, kEnd},  {5, kPgUp}, {6, kPgDn}, {2, kIns}, {3, kDel},
    {11, FunctionKey(1)},  {12, FunctionKey(2)},  {13, FunctionKey(3)},  {14, FunctionKey(4)},
    {15, FunctionKey(5)},  {17, FunctionKey(6)},  {18, FunctionKey(7)},  {19, FunctionKey(8)},
    {20, FunctionKey(9)},  {21, FunctionKey(10)}, {23, FunctionKey(11)}, {24, FunctionKey(12)},
};

struct FixedForm {
  const char* bytes;
  KeyWord key;
};
constexpr FixedForm kFixedForms[] = {
    {"\x1b[Z", {0, 15}},         {"\x1b[1;2Z", {0, 15}},       // Shift-Tab
    {"\x1bOM", {13, 28}},                                      // keypad Enter
    {"\x1b[27;5;13~", {10, 28}}, {"\x1b[13;5u", {10, 28}},     // Ctrl-Enter (modifyOtherKeys, CSI u)
    {"\x1b[[A", {0, 59}},        {"\x1b[[B", {0, 60}},         // Linux console F1-F5
    {"\x1b[[C", {0, 61}},        {"\x1b[[D", {0, 62}},        {"\x1b[[E", {0, 63}},
    {"\x1bOa", {0, 141}},        {"\x1bOb", {0, 145}},         // rxvt Ctrl-arrows
    {"\x1bOc", {0, 116}},        {"\x1bOd", {0, 115}},
    {"\x1b[a", {0, 72}},         {"\x1b[b", {0, 80}},          // rxvt Shift-arrows
    {"\x1b[c", {0, 77}},         {"\x1b[d", {0, 75}},
};

constexpr char kScanRows[][14] = {
    // Characters of one scan code row, unshifted then shifted, from its first code.
    "1234567890-=", "!@#$%^&*()_+", "qwertyuiop[]", "QWERTYUIOP{}", "asdfghjkl;'`", "ASDFGHJKL:\"~",
    "\\zxcvbnm,./",  "|ZXCVBNM<>?",
};
constexpr std::uint8_t kScanRowStart[] = {2, 2, 16, 16, 30, 30, 43, 43};

// Alt with a letter or digit gives an extended word; other keys after ESC
// are an Escape followed by that key.
std::uint8_t AltScan(char c) {
  if (c >= 'a' && c <= 'z') return ScanCodeOf(c);
  if (c >= 'A' && c <= 'Z') return ScanCodeOf(static_cast<char>(c - 'A' + 'a'));
  if (c >= '1' && c <= '9') return static_cast<std::uint8_t>(120 + (c - '1'));
  if (c == '0') return 129;
  if (c == '-') return 130;
  if (c == '=') return 131;
  return 0;
}

bool IsFinal(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || b == '$'; }
bool IsParameter(unsigned char b) { return b >= 0x20 && b <= 0x3F && b != '$'; }

}  // namespace

std::uint8_t ScanCodeOf(char c) {
  if (c == ' ') return 57;
  for (std::size_t r = 0; r < std::size(kScanRows); ++r)
    for (int i = 0; kScanRows[r][i] != 0; ++i)
      if (kScanRows[r][i] == c) return static_cast<std::uint8_t>(kScanRowStart[r] + i);
  return 0;
}

namespace {

using SequenceTable = std::unordered_map<std::string, KeyWord>;

SequenceTable MakeSequences() {
  SequenceTable sequences;
  const std::string csi = "\x1b[";
  const std::string ss3 = "\x1bO";
  for (const LetterForm& f : kLetterForms) {
    if (f.csiPlain) sequences[csi + f.final] = Modified(f.key, 1);
    sequences[ss3 + f.final] = Modified(f.key, 1);
    for (int m = 2; m <= 16; ++m) {
      sequences[csi + "1;" + std::to_string(m) + f.final] = Modified(f.key, m);
      sequences[ss3 + std::to_string(m) + f.final] = Modified(f.key, m);
    }
  }
  for (const TildeForm& f : kTildeForms) {
    std::string n = csi + std::to_string(f.number);
    sequences[n + "~"] = Modified(f.key, 1);
    for (int m = 2; m <= 16; ++m) sequences[n + ";" + std::to_string(m) + "~"] = Modified(f.key, m);
    sequences[n + "^"] = Modified(f.key, 5);
    sequences[n + "$"] = Modified(f.key, 2);
    sequences[n + "@"] = Modified(f.key, 6);
  }
  for (const FixedForm& f : kFixedForms) sequences[f.bytes] = f.key;
  return sequences;
}

// Every sequence the common terminals send, built once.
const SequenceTable& BuiltInSequences() {
  static const SequenceTable table = MakeSequences();
  return table;
}

}  // namespace

KeyDecoder::KeyDecoder() = default;

void KeyDecoder::AddSequence(std::string_view bytes, KeyWord key) {
  if (bytes.size() < 2 || bytes.size() > kMaxSequence || bytes[0] != kEsc) return;
  added_[std::string(bytes)] = key;
}

void KeyDecoder::Feed(std::string_view bytes) {
  held_.append(bytes);
  Run(false);
}

void KeyDecoder::Expire() { Run(true); }

bool KeyDecoder::Take(DecodedEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

void KeyDecoder::Run(bool expired) {
  while (discarding_ && !held_.empty()) {
    const auto b = static_cast<unsigned char>(held_[0]);
    if (b < 0x20 || b > 0x7E) {
      discarding_ = false;  // not part of a sequence: read as it is
      break;
    }
    held_.erase(0, 1);
    if (b >= 0x40) discarding_ = false;  // its final byte
  }
  while (!held_.empty()) {
    std::size_t used = 0;
    if (DecodeOne(expired, used) == Step::kNeedMore) return;
    held_.erase(0, used);
  }
}

void KeyDecoder::EmitKey(KeyWord key) {
  DecodedEvent e;
  e.key = key;
  events_.push_back(e);
}

// Only the left button's press and movement matter to the program.
void KeyDecoder::EmitMouse(int button, int column, int row, bool release) {
  if (release || (button & 64) != 0) return;  // releases and the wheel
  bool motion = (button & 32) != 0;
  int which = button & 3;
  if (!motion && which != 0) return;
  DecodedEvent e;
  e.kind = DecodedEvent::Kind::kMouse;
  e.mask = motion ? 1 : 2;
  static constexpr std::uint16_t kHeld[] = {1, 4, 2, 0};
  e.buttons = kHeld[which];
  e.column = column < 0 ? 0 : column;
  e.row = row < 0 ? 0 : row;
  events_.push_back(e);
}

void KeyDecoder::EmitCodePoint(char32_t c) {
  int b = UnicodeToCp437(c);
  if (b > 0) EmitKey({static_cast<std::uint8_t>(b), 0});
}

KeyDecoder::Step KeyDecoder::DecodeOne(bool expired, std::size_t& used) {
  auto b = static_cast<unsigned char>(held_[0]);
  if (b == kEsc) return DecodeEscape(expired, used);
  if (b >= 0x80) return DecodeUtf8(expired, used);
  used = 1;
  switch (b) {
    case 0:
    case 3:  // Ctrl-C: ignored, as the program's Ctrl-Break handler does
      return Step::kUsed;
    case 13: EmitKey({13, 28}); return Step::kUsed;
    case 10: EmitKey({10, 28}); return Step::kUsed;
    case 9: EmitKey({9, 15}); return Step::kUsed;
    case 8:
    case 127: EmitKey({8, 14}); return Step::kUsed;
    case 28: EmitKey({28, 43}); return Step::kUsed;
    case 29: EmitKey({29, 27}); return Step::kUsed;
    case 30: EmitKey({30, 7}); return Step::kUsed;
    case 31: EmitKey({31, 12}); return Step::kUsed;
    default: break;
  }
  if (b < 32)  // Ctrl-letter: the letter's scan code
    EmitKey({b, ScanCodeOf(static_cast<char>('a' + b - 1))});
  else
    EmitKey({b, ScanCodeOf(static_cast<char>(b))});
  return Step::kUsed;
}

// A sequence cut short: wait for the rest, or drop it once the delay
// passed; one longer than any key is dropped with the rest of it.
KeyDecoder::Step KeyDecoder::Incomplete(bool expired, std::size_t& used) {
  const std::size_t n = held_.size();
  if (n < kMaxSequence) {
    if (!expired) return Step::kNeedMore;
  } else {
    discarding_ = true;
  }
  used = n;
  return Step::kUsed;
}

KeyDecoder::Step KeyDecoder::DecodeEscape(bool expired, std::size_t& used) {
  const std::size_t n = held_.size();
  auto lookup = [&](std::size_t length) {
    std::string sequence = held_.substr(0, length);
    auto it = added_.find(sequence);
    if (it != added_.end()) {
      EmitKey(it->second);
    } else if (auto b = BuiltInSequences().find(sequence); b != BuiltInSequences().end()) {
      EmitKey(b->second);
    }
    used = length;
    return Step::kUsed;
  };
  auto incomplete = [&]() { return Incomplete(expired, used); };
  if (n == 1) {
    if (!expired) return Step::kNeedMore;
    EmitKey({27, 1});
    used = 1;
    return Step::kUsed;
  }
  const char c1 = held_[1];
  if (c1 == '[') {
    if (n == 2) {
      if (!expired) return Step::kNeedMore;
      EmitKey({27, 1});  // Escape, then '[' as typed
      used = 1;
      return Step::kUsed;
    }
    const char c2 = held_[2];
    if (c2 == '<') return DecodeMouse(expired, used);
    if (c2 == 'M') {  // X10 mouse, from terminals without SGR reporting
      if (n < 6) return incomplete();
      int button = static_cast<unsigned char>(held_[3]) - 32;
      bool release = (button & 3) == 3 && (button & 32) == 0;
      EmitMouse(button, static_cast<unsigned char>(held_[4]) - 33,
                static_cast<unsigned char>(held_[5]) - 33, release);
      used = 6;
      return Step::kUsed;
    }
    if (c2 == '[') {  // Linux console F1-F5: CSI [ letter
      if (n == 3) return incomplete();
      if (!IsFinal(static_cast<unsigned char>(held_[3]))) {
        used = 3;
        return Step::kUsed;
      }
      return lookup(4);
    }
    for (std::size_t i = 2; i < n; ++i) {
      auto b = static_cast<unsigned char>(held_[i]);
      if (IsParameter(b)) continue;
      if (IsFinal(b)) return lookup(i + 1);
      used = i;  // a byte no sequence holds: drop what came before it
      return Step::kUsed;
    }
    return incomplete();
  }
  if (c1 == 'O') {
    if (n == 2) {
      if (!expired) return Step::kNeedMore;
      EmitKey({0, AltScan('O')});
      used = 2;
      return Step::kUsed;
    }
    for (std::size_t i = 2; i < n; ++i) {
      auto b = static_cast<unsigned char>(held_[i]);
      if (b >= 0x30 && b <= 0x3F) continue;
      if (b >= 0x40 && b <= 0x7E) return lookup(i + 1);
      used = i;
      return Step::kUsed;
    }
    return incomplete();
  }
  if (std::uint8_t alt = AltScan(c1)) {
    EmitKey({0, alt});
    used = 2;
    return Step::kUsed;
  }
  EmitKey({27, 1});  // Escape; what follows is read on its own
  used = 1;
  return Step::kUsed;
}

// SGR mouse report: CSI < button ; column ; row, then M (press, motion)
// or m (release). A report of any other shape is dropped whole, up to its
// final byte.
KeyDecoder::Step KeyDecoder::DecodeMouse(bool expired, std::size_t& used) {
  const std::size_t n = held_.size();
  std::size_t i = 3;
  while (i < n && IsParameter(static_cast<unsigned char>(held_[i]))) ++i;
  if (i == n) return Incomplete(expired, used);
  const auto last = static_cast<unsigned char>(held_[i]);
  if (last < 0x40 || last > 0x7E) {  // cut by another key: that key is read
    used = i;
    return Step::kUsed;
  }
  used = i + 1;
  if (last != 'M' && last != 'm') return Step::kUsed;
  int values[3] = {0, 0, 0};
  int count = 0;
  bool digits = false;
  for (std::size_t k = 3; k < i; ++k) {
    const char c = held_[k];
    if (c == ';') {
      if (!digits || ++count > 2) return Step::kUsed;
      digits = false;
    } else if (c >= '0' && c <= '9') {
      if (values[count] < 100000) values[count] = values[count] * 10 + (c - '0');
      digits = true;
    } else {
      return Step::kUsed;
    }
  }
  if (count != 2 || !digits || values[1] < 1 || values[2] < 1) return Step::kUsed;
  EmitMouse(values[0], values[1] - 1, values[2] - 1, last == 'm');
  return Step::kUsed;
}

KeyDecoder::Step KeyDecoder::DecodeUtf8(bool expired, std::size_t& used) {
  const auto b = static_cast<unsigned char>(held_[0]);
  const std::size_t n = held_.size();
  std::size_t length = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  used = 1;
  auto invalid = [&]() {
    if (latin1_) EmitCodePoint(b);
    return Step::kUsed;
  };
  if (length == 0) return invalid();
  char32_t c = b & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if (k >= n) return expired ? invalid() : Step::kNeedMore;
    auto t = static_cast<unsigned char>(held_[k]);
    if ((t & 0xC0) != 0x80) return invalid();
    c = (c << 6) | (t & 0x3F);
  }
  EmitCodePoint(c);
  used = length;
  return Step::kUsed;
}

}  // namespace zav::platform
