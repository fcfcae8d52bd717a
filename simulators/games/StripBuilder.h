#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Tovak::Simulators {

// What a reel strip must hold: its length, how many entries of each code (fixed entries included), the
// entries that stand where they stand (the canned windows, the openings, the special symbols), the codes of
// which no three consecutive entries (across the wrap) hold more than one, and the codes that stand in blocks
// of three equal entries (a block never wraps; two blocks of one code may follow each other; their counts
// are multiples of three). Every other code stands singly: never next to an equal entry, across the wrap too,
// except where fixed entries put it so.
struct StripPlan {
    int length = 0;
    std::vector<std::pair<std::string, int>> counts;
    std::map<int, std::string> fixed;
    std::set<std::string> rare;
    std::set<std::string> blocks;
};

// The strip of the plan: the fixed entries where they are (a fixed entry of a block code starts its block
// unless one already covers it), the open ones filled in entry order with the code that has most entries left
// (the first in the counts' order among equals) that keeps the rules; a dead end goes back. The same plan
// always gives the same strip. Throws std::invalid_argument when the fixed entries do not fit the plan or no
// strip meets it.
std::vector<std::string> BuildStrip(const StripPlan& plan);

}  // namespace Tovak::Simulators
