// The orders in which players are listed. Each is a strict "comes before":
// equal players compare false both ways, which the stable sort relies on.
#pragma once
#include <string_view>

#include "core/records.h"

namespace zav::core {

// Texts compare byte by byte on their code page 437 codes (unsigned), a
// prefix coming first; no case folding, so "DUPONT" comes before "Dupont"
// and every accented letter after 'z'.
bool TextBefore(std::string_view a, std::string_view b);

// Last name, then first name.
bool NameBefore(const PlayerRecord& a, const PlayerRecord& b);

// More points, then more sets, then more score (all signed).
bool RankingBefore(const PlayerRecord& a, const PlayerRecord& b);

// Smaller pool number.
bool PoolBefore(const PlayerRecord& a, const PlayerRecord& b);

}  // namespace zav::core
