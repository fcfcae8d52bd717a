#pragma once

#include <cmath>

namespace Tovak::Engine {

// A 3D vector or point in the engine's space: left-handed, x right, y up, z forward (into the screen).
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0) : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector in the same direction; zero for a vector too short to have one.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? Vector3(x / length, y / length, z / length) : Zero();
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    // Moves current towards target by at most maxDistance, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        const Vector3 delta = target - current;
        const float distance = delta.Magnitude();
        return distance <= maxDistance || distance == 0 ? target : current + delta / distance * maxDistance;
    }
    // Component-wise product.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // The angle between the directions in degrees, in [0, 180].
    static float Angle(Vector3 from, Vector3 to);

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float scale) const { return {x * scale, y * scale, z * scale}; }
    constexpr Vector3 operator/(float scale) const { return {x / scale, y / scale, z / scale}; }
    friend constexpr Vector3 operator*(float scale, Vector3 v) { return v * scale; }
    Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    Vector3& operator*=(float scale) { return *this = *this * scale; }

    // Equal when closer than 1e-5: the squared distance is below 9.9999994e-11.
    bool operator==(Vector3 other) const { return (*this - other).SqrMagnitude() < 9.9999994e-11f; }
};

}  // namespace Tovak::Engine
