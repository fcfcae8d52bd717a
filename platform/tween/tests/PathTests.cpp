/*
 * Checks Path by itself, without a tween: where a fraction of the way lies, how long the path is
 * and which way it points. Fractions are of the length, not of the number of pieces, so the
 * position and direction tests both rest on the measured length that the middle test checks. The
 * expected points follow from simple shapes whose lengths can be added up by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/Path.h"
#include "platform/tween/tests/TweenFixture.h"

namespace Tovak::Tween {
namespace {

using Engine::Vector3;
using Testing::ExpectNear;

TEST(PathTests, APathIsWalkedAtAnEvenSpeedThroughItsPoints) {
    struct Case {
        const char* name;
        PathType type;
        std::vector<Vector3> points;
        float fraction;
        Vector3 expected;
    };
    // The third case tells length from pieces: the path is 30 + 10 = 40 long, so half of it is 20
    // along the first leg, {20, 0}, where counting pieces would give the corner {30, 0}. The
    // single point has no length at all, so its fraction must not lead to a division by zero.
    const std::vector<Case> cases = {
        {"linear, the corner halfway", PathType::Linear, {{0, 0}, {10, 0}, {10, 10}}, 0.5f, {10, 0}},
        {"linear, a quarter", PathType::Linear, {{0, 0}, {10, 0}, {10, 10}}, 0.25f, {5, 0}},
        {"linear, by length, not by piece", PathType::Linear, {{0, 0}, {30, 0}, {30, 10}}, 0.5f, {20, 0}},
        {"Catmull-Rom through its middle point",
         PathType::CatmullRom,
         {{0, 0}, {5, 5}, {10, 0}},
         0.5f,
         {5, 5}},
        {"quadratic Bezier: the middle of the curve",
         PathType::QuadraticBezier,
         {{0, 0}, {5, 10}, {10, 0}},
         0.5f,
         {5, 5}},
        {"quadratic Bezier with a straight last piece",
         PathType::QuadraticBezier,
         {{0, 0}, {5, 10}, {10, 0}, {20, 0}},
         1,
         {20, 0}},
        {"the start", PathType::CatmullRom, {{1, 2, 3}, {5, 5}, {10, 0}}, 0, {1, 2, 3}},
        {"the end", PathType::CatmullRom, {{1, 2, 3}, {5, 5}, {10, 0, 7}}, 1, {10, 0, 7}},
        {"beyond the end, clamped", PathType::Linear, {{0, 0}, {10, 0}}, 1.5f, {10, 0}},
        {"a single point stays put", PathType::Linear, {{3, 4}}, 0.7f, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is wider than rounding needs, as distances along a curve are measured on
        // samples.
        ExpectNear(Path(c.type, c.points).PointAt(c.fraction), c.expected, 1e-3f);
    }
}

TEST(PathTests, TheLengthIsMeasuredOnTheResolutionsSamples) {
    EXPECT_FLOAT_EQ(Path(PathType::Linear, {{0, 0}, {10, 0}, {10, 10}}, 1).Length(), 20);
    const std::vector<Vector3> arc = {{0, 0}, {5, 5}, {10, 0}};
    // Each half of the arc spans 5 by 5, so its chord is the square root of 50.
    const float chords = 2 * 7.0710678f;
    // One sample per piece measures the chords; more samples follow the curve, which is longer.
    EXPECT_NEAR(Path(PathType::CatmullRom, arc, 1).Length(), chords, 1e-4f);
    const float fine = Path(PathType::CatmullRom, arc, 10).Length();
    EXPECT_GT(fine, chords);
    // Ten times the samples barely changes the length: it settles on that of the curve.
    EXPECT_NEAR(Path(PathType::CatmullRom, arc, 100).Length(), fine, 0.05f);
    EXPECT_EQ(Path(PathType::Linear, {{3, 4}}).Length(), 0);
}

TEST(PathTests, TheDirectionLooksAheadAlongThePath) {
    // The length is 20, so 0.25 lies at {5, 0} on the first leg and 0.75 at {10, 5} on the second.
    // Looking 0.01 ahead, which is 0.2 units, stays on the same leg in both cases.
    const Path path(PathType::Linear, {{0, 0}, {10, 0}, {10, 10}});
    ExpectNear(path.DirectionAt(0.25f, 0.01f).Normalized(), {1, 0});
    ExpectNear(path.DirectionAt(0.75f, 0.01f).Normalized(), {0, 1});
    // Near the end it looks back from the end.
    ExpectNear(path.DirectionAt(1, 0.01f).Normalized(), {0, 1});
}

}  // namespace
}  // namespace Tovak::Tween
