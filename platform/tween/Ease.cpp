/*
 * Turns the elapsed fraction of a loop into the fraction of the change to apply, with one formula
 * for each ease. Evaluate clamps its input first, so the helpers can rely on 0 to 1. Many of the
 * in-out eases play the in form at double speed in the first half and the out form in the second,
 * meeting at 0.5. Nothing is kept between calls.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tovak::Tween {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float HalfPi = Pi / 2;
constexpr float TwoPi = Pi * 2;

float Power(float t, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= t;
    }
    return result;
}

// The polynomial eases t^n, its mirror and the two halves joined.
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
// At 0.75 with n = 2 the second half gives 1 - 0.5 * 0.5 / 2 = 0.875.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

// Four parabolas, each shifted so that its lowest point lies in the middle of its arc. The first
// rises from 0 to 1; the others dip to 0.75, 0.9375 and 0.984375 and return to 1. At t = 0.5 the
// second arc gives about 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic swing 2^(10 u) * sin((u - s) * 2 pi / p) scaled by a, for u from -1 to 0 (growing) or its
// mirror from 0 to 1 (dying out); s shifts the wave so that it passes through the end point.
struct Elastic {
    float a;
    float p;
    float s;

    // The amplitude is kept at 1 or more because asin(1 / a) has no real value below that. With a
    // = 1 and p = 0.3, s is 0.075, a quarter of a swing. At u = 0 the sine is then -1 / a, so both
    // curves pass through -1 whatever the amplitude.
    Elastic(const EaseParameters& parameters, float standardPeriod)
        : a(std::max(parameters.amplitude, 1.0f)),
          p(parameters.period > 0 ? parameters.period : standardPeriod),
          s(p / TwoPi * std::asin(1 / a)) {}

    float Growing(float u) const { return a * std::pow(2.0f, 10 * u) * std::sin((u - s) * TwoPi / p); }
    float Dying(float u) const { return a * std::pow(2.0f, -10 * u) * std::sin((u - s) * TwoPi / p); }
};

}  // namespace

float Evaluate(Ease ease, float t, const EaseParameters& parameters) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = parameters.overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * HalfPi);
        case Ease::OutSine:
            return std::sin(t * HalfPi);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1) / 2;
        case Ease::Unset:
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The power alone would give about 0.001 at t = 0, so the exact start is returned
            // instead. OutExpo does the same at its end.
            return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) {
                return t;
            }
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::InElastic:
            // The swing has only shrunk to a factor of 2^-10 at its far end, not to zero, so both
            // ends are returned exactly.
            return t == 0 || t == 1 ? t : -Elastic(parameters, 0.3f).Growing(t - 1);
        case Ease::OutElastic:
            return t == 0 || t == 1 ? t : Elastic(parameters, 0.3f).Dying(t) + 1;
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) {
                return t;
            }
            const Elastic elastic(parameters, 0.45f);
            // Maps t to -1 to 1. At u = 0 both branches come to 0.5, so the halves join without a
            // jump.
            const float u = 2 * t - 1;
            return u < 0 ? -elastic.Growing(u) / 2 : elastic.Dying(u) / 2 + 1;
        }
        case Ease::InBack:
            // The square term wins at first and pulls the value below 0: with the standard
            // overshoot, t = 0.5 gives about -0.088.
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2 * t;
                return u * u * ((s2 + 1) * u - s2) / 2;
            }
            // Runs from -1 to 0, so this half starts at 0.5, where the first one stops, whatever
            // the overshoot.
            const float u = 2 * t - 2;
            return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
        }
        case Ease::InBounce:
            // The out form turned around in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumeration, which then acts as Linear.
    return t;
}

}  // namespace Tovak::Tween
