/*
 * Checks the edges of TimeSpan: arithmetic and conversions stop at the largest or smallest span
 * instead of overflowing, and the parts of a negative span carry its sign.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/TimeSpan.h"

namespace Tovak::Core {
namespace {

TEST(TimeSpanTests, ArithmeticAndConversionsSaturate) {
    const TimeSpan max = TimeSpan::MaxValue();
    const TimeSpan min = TimeSpan::MinValue();
    struct Row {
        const char* name;
        TimeSpan result;
        TimeSpan expected;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // The smallest span has no positive counterpart in 64 bits, so negating it gives the largest.
    // NaN has no sensible limit and becomes zero. The fraction 0.00000005 s is half a tick of 100
    // ns and rounds up to one.
    const std::vector<Row> rows = {
        {"max plus a tick", max + TimeSpan(1), max},
        {"min minus a tick", min - TimeSpan(1), min},
        {"max minus min", max - min, max},
        {"min minus max", min - max, min},
        {"negated min", -min, max},
        {"huge seconds", TimeSpan::FromSeconds(1e300), max},
        {"huge negative days", TimeSpan::FromDays(-1e300), min},
        {"infinity", TimeSpan::FromMilliseconds(infinity), max},
        {"NaN", TimeSpan::FromHours(std::nan("")), TimeSpan::Zero()},
        {"fractions round to the tick", TimeSpan::FromSeconds(0.00000005), TimeSpan(1)},
        {"minutes", TimeSpan::FromMinutes(1.5), TimeSpan(90 * TimeSpan::TicksPerSecond)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.result.Ticks(), row.expected.Ticks());
    }
}

TEST(TimeSpanTests, ComponentsOfNegativeSpansTruncateTowardsZero) {
    // Rounding down instead of towards zero would split this span into -2 days and 21 hours, with
    // the later parts positive.
    const TimeSpan span = -(TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                            TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5));
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    // The smallest span is about -10,675,199.1 days, and the fraction is cut off.
    EXPECT_EQ(TimeSpan::MinValue().Days(), -10'675'199);
}

}  // namespace
}  // namespace Tovak::Core
