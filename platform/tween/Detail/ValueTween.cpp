/*
 * Blends between a start value, read once at the first move, and a fixed end value, and hands the
 * result to the setter. The base class supplies the eased fraction and the number of whole changes
 * already added; overloads of Blend and Distance do the arithmetic for each type. Startup has to
 * run before ApplyFraction and ChangeMagnitude, since both use the start value.
 */
#include "platform/tween/Detail/ValueTween.h"

#include <cmath>
#include <utility>

namespace Tovak::Tween::Detail {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// start + change * t for each type, and the size of a change.
float Blend(float start, float end, double t, bool snap) {
    // The fraction is not clamped, so overshooting eases pass the end: from 2 to 6 at 1.1 gives
    // 6.4, or 6 with snapping.
    const float value = static_cast<float>(start + (static_cast<double>(end) - start) * t);
    return snap ? std::round(value) : value;
}
template <class I>
I BlendInteger(I start, I end, double t) {
    // The end is converted before the subtraction, so the difference of two distant integers does
    // not overflow. From 0 to 5 at 0.5 gives 2.5, rounded to 3.
    return static_cast<I>(std::llround(static_cast<double>(start) + (static_cast<double>(end) - start) * t));
}
int Blend(int start, int end, double t, bool) {
    return BlendInteger(start, end, t);
}
std::int64_t Blend(std::int64_t start, std::int64_t end, double t, bool) {
    return BlendInteger(start, end, t);
}
Vector2 Blend(Vector2 start, Vector2 end, double t, bool snap) {
    return {Blend(start.x, end.x, t, snap), Blend(start.y, end.y, t, snap)};
}
Vector3 Blend(Vector3 start, Vector3 end, double t, bool snap) {
    return {Blend(start.x, end.x, t, snap), Blend(start.y, end.y, t, snap), Blend(start.z, end.z, t, snap)};
}
Color Blend(Color start, Color end, double t, bool) {
    return {Blend(start.r, end.r, t, false), Blend(start.g, end.g, t, false), Blend(start.b, end.b, t, false),
            Blend(start.a, end.a, t, false)};
}

double Distance(float a, float b) {
    return std::fabs(static_cast<double>(b) - a);
}
double Distance(int a, int b) {
    return std::fabs(static_cast<double>(b) - a);
}
double Distance(std::int64_t a, std::int64_t b) {
    return std::fabs(static_cast<double>(b) - static_cast<double>(a));
}
double Distance(Vector2 a, Vector2 b) {
    return Vector2::Distance(a, b);
}
double Distance(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b);
}
double Distance(Color a, Color b) {
    const Color d = b - a;
    // Alpha counts like the other channels, so a pure fade has a length for speed-based tweens
    // too.
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

// The end of `increments` whole changes after the start, for incremental loops.
template <class T>
T Shifted(T start, T end, int increments) {
    if (increments == 0) {
        return start;
    }
    return Blend(start, end, static_cast<double>(increments), false);
}

}  // namespace

template <class T>
ValueTween<T>::ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

template <class T>
bool ValueTween<T>::SetSnapping(bool snapping) {
    snapping_ = snapping;
    return true;
}

template <class T>
void ValueTween<T>::Startup() {
    start_ = getter_();
}

template <class T>
void ValueTween<T>::ApplyFraction(int increments, float t) {
    // Both ends move on by the same whole changes. From 10 to 15 with 2 increments, the loop runs
    // from 20 to 25.
    const T from = Shifted(start_, end_, increments);
    const T to = Shifted(start_, end_, increments + 1);
    setter_(Blend(from, to, t, snapping_));
}

template <class T>
double ValueTween<T>::ChangeMagnitude() const {
    return Distance(start_, end_);
}

// The template bodies are visible only here, so another value type needs its own instantiation,
// besides matching Blend and Distance overloads.
template class ValueTween<float>;
template class ValueTween<int>;
template class ValueTween<std::int64_t>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Color>;

}  // namespace Tovak::Tween::Detail
