// The lines of a print file, in code page 437 and without their line ends:
// the heading that starts the file and the report of a closed round.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/records.h"
#include "platform/clock.h"

namespace zav::print {

// Takes one line; false when it could not be written, which stops the rest.
using LineSink = std::function<bool(std::string_view line)>;

std::string CreditLine();
std::string DateLine(const platform::SystemDate& date);
std::string CategoryLine(const core::CategoryRecord& c);

// "--- Situation : " and the round's name ("1/8 FINALE"...), ".".
std::string SituationLine(core::Situation s);
std::string NameField(const core::PlayerRecord& p);
std::string PlayerLine(const core::PlayerRecord& p);
std::string MatchLine(const core::MatchRecord& m);
std::string RankingLine(const core::PlayerRecord& p, bool withPool);

// The three heading lines, the date being today's.
bool WriteHeading(const core::CategoryRecord& c, const platform::SystemDate& date, const LineSink& sink);

// The report of the round the category is closing, with the ranking list
// the passage built. False at the first line that could not be written, or,
// before any line, when the players could not be grouped by pool (error
// 1001 already reported).
bool WriteRoundReport(core::CategoryRecord& c, const core::PlayerRefNode* ranking, const LineSink& sink);

}  // namespace zav::print
