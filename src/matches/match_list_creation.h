// Creating the matches of a category's current round: the round robins of
// the pool stage, or the pairs of a knockout round made by hand.
#pragma once

namespace zav::matches {

// True when at least one match was created. The match counters always
// describe the list left, whatever stopped the creation.
bool CreateMatchList(int category);

}  // namespace zav::matches
