// A spreadsheet's CSV export read into records of text: the encoding and
// the separator found from the file itself, RFC 4180 quoting.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zav::import {

// The file's text as characters: UTF-8 (its byte-order mark dropped) when
// the bytes are valid UTF-8, else Windows-1252, what a spreadsheet saves
// in a French locale.
std::u32string DecodeText(std::string_view bytes);

struct CsvRecord {
  int line = 0;  // the line of the file where the record starts
  std::vector<std::u32string> fields;
};

struct CsvProblem {
  int line = 0;
  std::string message;  // UTF-8
};

struct CsvTable {
  char32_t separator = U',';
  std::vector<CsvRecord> records;  // the header first; blank lines left out
  std::vector<CsvProblem> problems;
};

// The separator is the one of comma, semicolon and tab that the header
// line (the first that is not blank) holds most often outside quotes; a comma when it
// holds none. A quoted field may hold the separator, doubled quotes and
// line breaks; a quote left open or text after a closing quote is a
// problem of the record's line.
CsvTable ReadCsv(std::u32string_view text);

}  // namespace zav::import
