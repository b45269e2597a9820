// What a file operation answers: the file it concerns and the error box's
// code (file_errors.h), 0 when it succeeded. Storage never shows a box:
// where a failed step may be done again, the caller passes an AskAgain
// that decides (the screens ask the user with the error box; a program
// without a terminal passes NeverAgain and reports the result).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zav::storage {

struct FileResult {
  std::string file;  // the name shown for the file (code page 437)
  std::uint16_t code = 0;

  bool ok() const { return code == 0; }
  explicit operator bool() const { return ok(); }
};

inline FileResult Succeeded(std::string_view file = {}) { return {std::string(file), 0}; }

// Asked after a failed step: true to do the step again.
using AskAgain = std::function<bool(const FileResult&)>;
inline bool NeverAgain(const FileResult&) { return false; }

// The name of the file the last operation worked on, kept for the debug
// box (which shows it) whatever became of the operation.
const std::string& LastFileName();
void SetLastFileName(std::string_view name);

}  // namespace zav::storage
