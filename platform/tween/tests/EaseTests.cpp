/*
 * Checks Evaluate against numbers worked out by hand, so a wrong constant or a swapped In and Out
 * shows up as a wrong value. The first test samples the curves at chosen points, the second checks
 * what the named eases have in common (their ends and the clamping of t), and the third changes
 * one field of EaseParameters at a time. No frame loop or tween is needed, as an ease is a plain
 * function of t.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/Ease.h"

namespace Tovak::Tween {
namespace {

// The values below are worked out by hand from the standard equations.
TEST(EaseTests, EveryNamedEaseMatchesItsStandardEquationAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // An Out ease mirrors its In ease, Out(t) = 1 - In(1 - t), and an InOut ease plays each at
    // half size. InBounce at 0.5 is thus 1 - 0.765625 = 0.234375, and InOutBounce at 0.25 is half
    // of that, 0.1171875.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 0.29289322f},      // 1 - cos(pi/4)
        {Ease::OutSine, 0.5f, 0.70710678f},     // sin(pi/4)
        {Ease::InOutSine, 0.25f, 0.14644661f},  // (1 - cos(pi/4)) / 2
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},  // 2^-5
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},  // 2^-5 / 2
        {Ease::InOutExpo, 0.75f, 0.984375f},
        {Ease::InCirc, 0.5f, 0.13397460f},  // 1 - sqrt(3/4)
        {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.25f, 0.06698730f},
        {Ease::InBack, 0.5f, -0.0876975f},  // 2.70158 / 8 - 1.70158 / 4
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.09968184f},  // overshoot 1.70158 * 1.525 on each half
        {Ease::InElastic, 0.5f, -0.015625f},     // -2^-5 sin(30 degrees)
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.01196944f},  // -2^-6 sin(230 degrees), period 0.45
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.25f, 0.47265625f},  // 7.5625 t^2
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::Unset, 0.5f, 0.75f},  // the default ease, OutQuad
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f) << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTests, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
    // Walks the enum by number, so an ease is covered only if its value lies between Linear and
    // InOutBounce.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6f) << e;
        // Exact equality holds here because a clamped input is the very same input, unlike the
        // values above, which carry rounding.
        EXPECT_EQ(Evaluate(ease, -0.5f), Evaluate(ease, 0)) << e;
        EXPECT_EQ(Evaluate(ease, 1.5f), Evaluate(ease, 1)) << e;
    }
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

TEST(EaseTests, BackAndElasticTakeTheirShapeSettings) {
    EaseParameters noOvershoot;
    noOvershoot.overshoot = 0;
    // With u = t - 1 the curve is 1 + (s + 1)u^3 + su^2; at s = 0 and u = -0.5 that leaves 1 -
    // 0.125.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, noOvershoot), 0.875f, 1e-6f);  // a plain cubic
    EaseParameters halfPeriod;
    // The phase at t = 0.5 becomes (0.5 - 0.5 / 4) * 360 / 0.5 = 270 degrees, the bottom of a
    // swing, hence 1 - 0.03125.
    halfPeriod.period = 0.5f;
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.5f, halfPeriod), 0.96875f, 1e-6f);  // 1 + 2^-5 sin(270 degrees)
    EaseParameters small;
    small.amplitude = 0.5f;  // counts as 1
    EXPECT_EQ(Evaluate(Ease::OutElastic, 0.3f, small), Evaluate(Ease::OutElastic, 0.3f));
}

}  // namespace
}  // namespace Tovak::Tween
