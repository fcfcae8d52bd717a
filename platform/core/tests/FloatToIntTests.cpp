/*
 * Runs two conversions from floating point to int over one table: both cut off the fraction, and
 * they part only above INT_MAX.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/core/FloatToInt.h"

namespace Tovak::Core {
namespace {

TEST(FloatToIntTests, TruncatesInsideTheRangeAndDiffersOnlyBeyondIt) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    struct Row {
        double value;
        // Clamps to the nearer end of the range; NaN, which has no nearer end, gives INT_MIN.
        int saturating;
        // Gives INT_MIN for every row out of range, even one far above the top such as 1e20.
        int unchecked;
    };
    const Row rows[] = {
        {0.0, 0, 0},
        {3.7, 3, 3},
        {-3.7, -3, -3},
        {-0.5, 0, 0},
        {2147483647.0, INT_MAX, INT_MAX},
        {2147483647.9, INT_MAX, INT_MAX},
        {-2147483648.0, INT_MIN, INT_MIN},
        {-2147483648.9, INT_MIN, INT_MIN},
        {2147483648.0, INT_MAX, INT_MIN},
        {1e20, INT_MAX, INT_MIN},
        {Infinity, INT_MAX, INT_MIN},
        {-2147483649.0, INT_MIN, INT_MIN},
        {-Infinity, INT_MIN, INT_MIN},
        {std::nan(""), INT_MIN, INT_MIN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(SaturatingToInt(row.value), row.saturating);
        EXPECT_EQ(UncheckedToInt(row.value), row.unchecked);
    }
    // A float argument: the largest float below 2^31 still fits.
    EXPECT_EQ(SaturatingToInt(2147483520.0F), 2147483520);
    // One float step up, 128 higher, is 2^31 itself and already out of range.
    EXPECT_EQ(UncheckedToInt(2147483648.0F), INT_MIN);
}

}  // namespace
}  // namespace Tovak::Core
