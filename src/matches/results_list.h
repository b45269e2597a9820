// The list of a category's matches with their set scores, where results
// are encoded one match at a time.
#pragma once

namespace zav::matches {

// Runs the list over the category's match list; Enter or a click opens the
// result dialog on a match. A match's first accepted result lowers
// unplayedCount by one. Opens only on a list that holds a match.
void ResultsList(int category);

}  // namespace zav::matches
