// The dialogue after a failed file operation: the error box for the
// result's code, titled with the result's file; " (R)ecommencer " does the
// operation again, " (A)bandonner " (or OK, for the codes that offer no
// retry) gives it up. Passed to storage wherever the user decides.
#pragma once
#include "storage/file_result.h"

namespace zav::screens {

// True for Recommencer.
bool FileErrorDialogue(const storage::FileResult& failed);

}  // namespace zav::screens
