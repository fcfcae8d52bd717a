#pragma once

#include <cmath>
#include <limits>

#include "platform/core/FloatToInt.h"

// Scalar helpers with the engine's conventions: angles in degrees, floats throughout.
namespace Tovak::Engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

inline constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
inline constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
inline constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

inline constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
inline constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

// t wrapped into [0, length).
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// t bounced between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// The shortest signed difference from one angle to another, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    return std::fabs(target - current) <= maxDelta ? target
                                                   : current + (target > current ? maxDelta : -maxDelta);
}
// Hermite blend between from and to with flat ends.
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}
// Equal within a relative tolerance, or within a few float steps near zero.
inline bool Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, 1.1920929e-7f * 8.0f);
}
inline constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
// A whole float as an int, saturating: beyond the range it gives the nearer end, and NaN the lowest value
// (see core's FloatToInt.h for the variant that gives the lowest value for positive infinity too).
inline int SaturatingToInt(float whole) {
    return Core::SaturatingToInt(whole);
}
inline int RoundToInt(float value) {
    return SaturatingToInt(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return SaturatingToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return SaturatingToInt(std::ceil(value));
}

// Two-dimensional Perlin gradient noise in [0, 1]: smooth, repeatable, 0.5 on every whole-number point.
float PerlinNoise(float x, float y);

}  // namespace Tovak::Engine::Mathf
