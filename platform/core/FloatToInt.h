#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Float to 32-bit int conversions without the undefined behaviour of a plain cast. Both truncate toward
// zero, and both agree inside the int range; they differ beyond it:
//
//   value              Saturating      Unchecked
//   3.7 / -3.7         3 / -3          3 / -3
//   +inf, 1e20         int max         int min
//   -inf, -1e20        int min         int min
//   NaN                int min         int min
//
// Saturating gives the nearer end of the range: use it unless a rule says otherwise. Unchecked gives what an
// unchecked cast gives on the processors the game runs on (one "indefinite" value, the smallest int, for
// anything it cannot hold), for the rules that are written in terms of that result, where positive infinity
// or a huge value comes out as the smallest integer.
namespace Tovak::Core {

inline int SaturatingToInt(double value) {
    if (!(value > static_cast<double>(std::numeric_limits<int>::min()))) {
        return std::numeric_limits<int>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

inline int UncheckedToInt(double value) {
    // Inside (int min - 1, int max + 1) truncation fits; everything else, NaN included, fails this test.
    if (value > static_cast<double>(std::numeric_limits<int>::min()) - 1.0 &&
        value < static_cast<double>(std::numeric_limits<int>::max()) + 1.0) {
        return static_cast<int>(value);
    }
    return std::numeric_limits<int>::min();
}

}  // namespace Tovak::Core
