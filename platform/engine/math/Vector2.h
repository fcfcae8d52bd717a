#pragma once

#include <cmath>

namespace Tovak::Engine {

// A 2D vector or point (screen positions in pixels, UI sizes, noise coordinates).
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector in the same direction; zero for a vector too short to have one.
    Vector2 Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? Vector2(x / length, y / length) : Zero();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float scale) const { return {x * scale, y * scale}; }
    constexpr Vector2 operator/(float scale) const { return {x / scale, y / scale}; }
    friend constexpr Vector2 operator*(float scale, Vector2 v) { return v * scale; }
    Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    Vector2& operator*=(float scale) { return *this = *this * scale; }

    // Equal when closer than 1e-5: the squared distance is below 9.9999994e-11.
    bool operator==(Vector2 other) const { return (*this - other).SqrMagnitude() < 9.9999994e-11f; }
};

}  // namespace Tovak::Engine
