#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {

// A 4x4 matrix acting on column vectors: a point p maps to M * (p, 1). Entries are read as (row, column).
class Matrix4x4 {
public:
    // The zero matrix.
    constexpr Matrix4x4() = default;

    static Matrix4x4 Identity();
    // Translation, then rotation, then scale applied first: T * R * S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    float& operator()(int row, int column) { return m_[row][column]; }
    float operator()(int row, int column) const { return m_[row][column]; }

    Matrix4x4 operator*(const Matrix4x4& other) const;
    // With the perspective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine matrices only: no divide.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // The upper 3x3 part: directions and offsets, no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    // The inverse; the zero matrix when there is none.
    Matrix4x4 Inverse() const;

    bool operator==(const Matrix4x4& other) const = default;

private:
    float m_[4][4] = {};
};

}  // namespace Tovak::Engine
