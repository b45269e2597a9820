// The round history of each category (CAT01.JSONL to CAT20.JSONL, beside
// the print files): started empty when the category's print file is, one
// line appended by each passage to the next round (history_file_lines.h).
// These operations show nothing: each returns the file it concerns and the
// error box's code (file_errors.h), 0 when it went through, and the caller
// reports it.
#pragma once
#include <string>
#include <string_view>

#include "storage/file_result.h"

namespace zav::storage {

// "CAT03.JSONL" for category 3.
std::string HistoryFileName(int category);

// Creates the category's history, or empties it, and syncs it.
FileResult StartHistoryFile(int category);

// Appends `line` (one whole line ended by LF) in one write, then syncs. A
// last line left without its LF by an append cut short is cut off first.
// A missing history (a category older than its history) is created.
FileResult AppendHistoryLine(int category, std::string_view line);

// The history file's bytes into `text`; code 2 (file not found) when the
// category has no history.
FileResult ReadHistoryFile(int category, std::string& text);

}  // namespace zav::storage
