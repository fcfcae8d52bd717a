#pragma once

#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {

// A rotation. Angles are in degrees. Euler angles apply z first, then x, then y (roll, pitch, yaw), each
// about the fixed axes of the space; EulerAngles() reads them back in [0, 360). A positive angle about y
// turns forward towards right, about x turns forward down, about z turns right towards up.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // A turn of the angle about the axis (need not be normalised); the identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation that turns forward to the direction and up as close to upwards as it can; the identity
    // for a zero direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
    // The shortest rotation that turns one direction to the other.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // The Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
    Quaternion Inverse() const;

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    // Spherical blends along the shorter arc; the unclamped ones carry on past the ends.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear blends along the shorter arc.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegrees.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    // Applies this rotation after the other one.
    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 point) const;

    // The same rotation within float tolerance (q and -q are the same rotation).
    bool operator==(Quaternion other) const;
};

}  // namespace Tovak::Engine
