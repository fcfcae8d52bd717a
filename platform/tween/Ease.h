#pragma once

namespace Tovak::Tween {

// The standard easing equations (Robert Penner's), by name. An ease maps the elapsed fraction of a loop,
// 0 to 1, to the fraction of the change that is applied; Back and Elastic overshoot, Bounce stays within.
// Unset (0) is the value of no ease chosen: a tween given it takes the default ease.
enum class Ease {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a new tween of a value, a position, a rotation, a scale or a path: OutQuad, fast at first and
// slowing to the end. Sequences, punches and shakes start Linear instead (a sequence's content has its own
// eases; a punch or a shake fades by itself).
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The shape settings of the overshooting eases.
struct EaseParameters {
    // Back: how far it goes beyond its ends; the standard 1.70158 overshoots by about 10%. InOutBack uses
    // 1.525 times it on each half.
    float overshoot = 1.70158f;
    // Elastic: the height of the swings, at least 1 (a smaller value counts as 1).
    float amplitude = 1;
    // Elastic: the length of one swing as a fraction of the tween; 0 stands for the standard 0.3 (0.45 for
    // InOutElastic).
    float period = 0;
};

// The eased fraction at t (0 to 1; values outside are clamped). Unset counts as DefaultEase.
float Evaluate(Ease ease, float t, const EaseParameters& parameters = {});

}  // namespace Tovak::Tween
