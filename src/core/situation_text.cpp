/*
 * Maps a stage to its long, centred or four-character text, testing the special values first
 * because the general form would print them as fractions.
 */
#include "core/situation_text.h"

namespace zav::core {

std::string SituationName(Situation s) {
  if (s == kUnused) return "";
  if (s == kPools) return "ELIMINATOIRES";
  if (s == kFinished) return "FINIE";  // a finished category is no "1/254 FINALE"
  if (s == kFinal) return "FINALE";
  return "1/" + std::to_string(s) + " FINALE";
}

std::string CentredSituationName(Situation s, int width) {
  const std::string name = SituationName(s);
  // "FINIE" in 20 columns gets 15 / 2 = 7 blanks before it and 8 after. The width has to be at
  // least the name's length, as left becomes an unsigned size.
  const int left = (width - static_cast<int>(name.size())) / 2;
  std::string line(static_cast<std::size_t>(left), ' ');
  line += name;
  line.resize(static_cast<std::size_t>(width), ' ');
  return line;
}

std::string_view SituationShortText(Situation s) {
  switch (s) {
    case kFinal: return " 1/1";
    case 2: return " 1/2";
    case 4: return " 1/4";
    case 8: return " 1/8";
    case 16: return "1/16";
    case 32: return "1/32";
    case 64: return "1/64";
    case kFinished: return "Fini";
    case kPools: return "Elim";
    default: return "    ";  // never stored
  }
}

}  // namespace zav::core
