/*
 * Checks that outside text becomes exactly one percent-encoded URL path segment and that empty
 * text throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "net/PathSegment.h"

namespace Tovak::Net {
namespace {

TEST(PathSegmentTest, OutsideTextStaysInsideItsSegment) {
    struct Case {
        std::string text;
        std::string segment;
    };
    // Dots are escaped only when they are the whole text; in "../admin" the escaped slash is
    // enough.
    for (const Case& c : {Case{"ABC123", "ABC123"}, Case{"../admin", "..%2Fadmin"}, Case{".", "%2E"},
                          Case{"..", "%2E%2E"}, Case{"a?b#c", "a%3Fb%23c"}, Case{"x y&z", "x%20y%26z"}}) {
        EXPECT_EQ(PathSegment(c.text), c.segment) << c.text;
    }
    EXPECT_THROW(PathSegment(""), std::invalid_argument);
}

}  // namespace
}  // namespace Tovak::Net
