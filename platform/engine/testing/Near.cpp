/*
 * Compares values for tests with an absolute tolerance and, on failure, streams both values into
 * the message so that the log shows how far apart they were. Each overload stands alone and checks
 * its components one at a time, so the tolerance bounds each component and not a distance between
 * the two values. A difference equal to the tolerance still passes.
 */
#include "platform/engine/testing/Near.h"

#include <cmath>

namespace Tovak::Engine::Testing {

::testing::AssertionResult Near(float actual, float expected, float tolerance) {
    // Written as a pass condition, so that a NaN on either side fails: every comparison with NaN
    // is false. Two equal infinities fail too, as their difference is NaN.
    if (std::fabs(actual - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance) {
    // Tested per axis: with a tolerance of 1, (1, 1) is near (0, 0) although the points are about
    // 1.41 apart.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near ("
                                         << expected.x << ", " << expected.y << ")";
}

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult Near(Color actual, Color expected, float tolerance) {
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") is not near ("
           << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

::testing::AssertionResult Near(const Rect& actual, const Rect& expected, float tolerance) {
    // Position and size are compared, not the far edges. With a tolerance of 1, an x and a width
    // each 1 too large still pass, though the right edge is then off by 2.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.width - expected.width) <= tolerance &&
        std::fabs(actual.height - expected.height) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.width << " x " << actual.height
           << ") is not near (" << expected.x << ", " << expected.y << ", " << expected.width << " x "
           << expected.height << ")";
}

}  // namespace Tovak::Engine::Testing
