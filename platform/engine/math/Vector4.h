#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {

// A 4D vector: material vector properties, and a sprite's border (x left, y bottom, z right, w top).
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    constexpr Vector4(Vector3 v, float wValue = 0) : x(v.x), y(v.y), z(v.z), w(wValue) {}
    constexpr Vector4(Vector2 v, float zValue = 0, float wValue = 0) : x(v.x), y(v.y), z(zValue), w(wValue) {}

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }

    // Equal when closer than 1e-5, as the other vectors.
    bool operator==(Vector4 other) const { return (*this - other).SqrMagnitude() < 9.9999994e-11f; }
};

}  // namespace Tovak::Engine
