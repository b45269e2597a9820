// The published tables: players.csv, matches.csv and standings.csv, as a
// French spreadsheet opens them: UTF-8 with a byte-order mark, semicolons,
// a header row, fields quoted as RFC 4180 says, lines ended by CR LF.
#pragma once
#include <string>
#include <string_view>

#include "publish/tournament_view.h"

namespace zav::publish {

// The field as it stands, or between double quotes (each one doubled) when
// it holds a semicolon, a quote, a line break or blanks at an end.
std::string CsvField(std::string_view field);

// catégorie;nom;prénom;âge;club: every registered player, as the import of
// players reads them back.
std::string PlayersCsv(const TournamentView& view);
// catégorie;tour;poule;joueur 1;joueur 2;set 1;...;set 5;vainqueur: every
// match of the closed rounds, then of the round being played.
std::string MatchesCsv(const TournamentView& view);
// catégorie;tour;poule;rang;joueur;points;sets;score: the ranking of each
// closed pool stage, pool by pool.
std::string StandingsCsv(const TournamentView& view);

}  // namespace zav::publish
