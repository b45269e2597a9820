/*
 * Turns names in code page 437 into capitals, byte by byte and in place, so a text keeps its
 * length. FoldUpperCase shifts a to z and looks accented letters up in kFolds; PlainCapital leaves
 * accented letters alone. Last names take the first for every byte, while first names and clubs
 * take the second, through Capital, at chosen positions.
 */
#include "platform/capitals.h"

#include <array>
#include <string_view>

#include "platform/text.h"

namespace zav::platform {
namespace {

using namespace literals;

// Folded pairs, written as the characters themselves.
struct Fold {
  std::string_view from;
  char to;
};

constexpr std::array<Fold, 13> kFolds{{
    {"àâá"_cp, 'A'},
    {"éèêë"_cp, 'E'},
    {"îïì"_cp, 'I'},
    {"ôòó"_cp, 'O'},
    {"ûùú"_cp, 'U'},
    {"ÿ"_cp, 'Y'},
    {"ç"_cp, 'C'},
    {"ä"_cp, "Ä"_cp[0]},
    {"å"_cp, "Å"_cp[0]},
    {"æ"_cp, "Æ"_cp[0]},
    {"ö"_cp, "Ö"_cp[0]},
    {"ü"_cp, "Ü"_cp[0]},
    {"ñ"_cp, "Ñ"_cp[0]},
}};

char Capital(char c) { return static_cast<char>(PlainCapital(static_cast<std::uint8_t>(c))); }

}  // namespace

std::uint8_t FoldUpperCase(std::uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 'A');
  // No letter stands in two entries, so their order does not matter. A capital such as Ä is in
  // none and comes back unchanged.
  for (const Fold& f : kFolds)
    if (f.from.find(static_cast<char>(c)) != std::string_view::npos) return static_cast<std::uint8_t>(f.to);
  return c;
}

std::uint8_t PlainCapital(std::uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c; }

void CapitaliseLastName(std::string& text) {
  for (char& c : text) c = static_cast<char>(FoldUpperCase(static_cast<std::uint8_t>(c)));
}

void CapitaliseFirstName(std::string& text) {
  if (!text.empty()) text[0] = Capital(text[0]);
  // Each step looks one character back, so the loop starts at 1: "anne-marie" becomes
  // "Anne-Marie".
  for (std::size_t i = 1; i < text.size(); ++i)
    if (text[i - 1] == '-') text[i] = Capital(text[i]);
}

void CapitaliseClub(std::string& text) {
  if (!text.empty()) text[0] = Capital(text[0]);
}

}  // namespace zav::platform
