/*
 * Creates, converts, blends and applies rotations stored as quaternions. Most factories end in
 * AngleAxis or a basis of three directions, and a product applies its right-hand rotation first.
 * Because q and -q are one rotation, the blends flip one end when the dot product is negative, and
 * comparisons use its absolute value. Rotations built from inputs too short to carry a direction
 * become the identity instead of dividing by zero.
 */
#include "platform/engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace Tovak::Engine {

namespace {

// An angle in degrees brought into [0, 360).
float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 needs 360 added to become 270. A tiny negative angle can round
    // to exactly 360 in that addition, which the last line turns into 0.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) {
        wrapped += 360.0f;
    }
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The rotation whose matrix has these columns (the images of right, up and forward).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // The branches pick a component that is well away from 0, since the others are found by
    // dividing by it. s is four times that component: the identity has trace 3, so s = 4 and w =
    // 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0;
    }
    // Rounding can push the cosine slightly past 1 or -1, where acos would give NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0) {
        return Identity();
    }
    // Applying a quaternion uses it twice, so it stores half the angle: 90 degrees about up gives
    // about (0, 0.707, 0, 0.707).
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
           AngleAxis(zDegrees, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0) {
        return Identity();
    }
    const Vector3 r = Vector3::Cross(upwards, f).Normalized();
    // Here upwards is zero or parallel to forward and cannot fix the roll, so the shortest turn
    // from forward is used.
    if (r.SqrMagnitude() == 0) {
        return FromToRotation(Vector3::Forward(), f);
    }
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0 || b.SqrMagnitude() == 0) {
        return Identity();
    }
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) {
        return Identity();
    }
    // Opposite directions have no single shortest turn, and the general formula below would shrink
    // towards a zero quaternion. Any perpendicular axis serves; crossing with Right fails when a
    // lies along it, so Up takes over.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::Up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, which normalises to the half-angle form
    // without trigonometry: at 90 degrees both are 1 and become about 0.707.
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + d).Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // The entries of the rotation matrix that the z-x-y order needs.
    const float m02 = 2 * (q.x * q.z + q.w * q.y);
    const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    const float m10 = 2 * (q.x * q.y + q.w * q.z);
    const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    const float m12 = 2 * (q.y * q.z - q.w * q.x);
    const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    const float m20 = 2 * (q.x * q.z - q.w * q.y);
    const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float x, y, z;
    if (std::fabs(sinX) < 0.99999f) {
        x = std::asin(sinX);
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis; all of it goes to y.
        x = sinX > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        // With x at 90, Euler(90, 30, 10) reads back as about (90, 20, 0), which is the same
        // rotation.
        y = std::atan2(-m20, m00);
        z = 0;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-12f) {
        return Identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Inverse() const {
    const float norm = Dot(*this, *this);
    if (norm < 1e-24f) {
        return Identity();
    }
    // Dividing by the squared length makes this the true inverse for quaternions that are not unit
    // length as well.
    return {-x / norm, -y / norm, -z / norm, w / norm};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // Differences below about 0.16 degrees count as 0, which lets RotateTowards return its target
    // exactly.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // sinTheta is close to 0 here and dividing by it would magnify rounding errors; over so short
    // an arc the linear blend is nearly identical.
    if (d > 0.9995f) {
        return LerpUnclamped(a, b, t);
    }
    const float theta = std::acos(d);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t)
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0) {
        return to;
    }
    // With 90 degrees to go and maxDegrees at 30, t is 1/3; the min keeps a large step from
    // overshooting.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 point) const {
    const Vector3 axis(x, y, z);
    // Equivalent to q * p * inverse(q) with fewer multiplications, but only for a unit quaternion,
    // as nothing is normalised here.
    const Vector3 t = Vector3::Cross(axis, point) * 2.0f;
    return point + t * w + Vector3::Cross(axis, t);
}

bool Quaternion::operator==(Quaternion other) const {
    return std::fabs(Dot(*this, other)) > 1.0f - 1e-6f;
}

}  // namespace Tovak::Engine
