/*
 * Builds, combines and inverts 4x4 transforms with the translation in the last column, so points
 * multiply as columns on the right. Results start from the all-zero default matrix and are then
 * filled in. MultiplyPoint builds on MultiplyPoint3x4 and adds the divide by w, while
 * MultiplyVector leaves the last column out.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <cmath>
#include <utility>

namespace Tovak::Engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 result;
    for (int i = 0; i < 4; ++i) {
        result.m_[i][i] = 1;
    }
    return result;
}

// The rotation is normalised first because the formula below holds only for unit quaternions; a
// zero quaternion becomes the identity.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Quaternion q = rotation.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 result;
    // Scaling the columns rather than the rows makes the scale act before the rotation: with scale
    // (2, 1, 1) and 90 degrees about y, the point (1, 0, 0) lands at (0, 0, -2).
    result.m_[0][0] = (1 - 2 * (yy + zz)) * scale.x;
    result.m_[0][1] = 2 * (xy - wz) * scale.y;
    result.m_[0][2] = 2 * (xz + wy) * scale.z;
    result.m_[1][0] = 2 * (xy + wz) * scale.x;
    result.m_[1][1] = (1 - 2 * (xx + zz)) * scale.y;
    result.m_[1][2] = 2 * (yz - wx) * scale.z;
    result.m_[2][0] = 2 * (xz - wy) * scale.x;
    result.m_[2][1] = 2 * (yz + wx) * scale.y;
    result.m_[2][2] = (1 - 2 * (xx + yy)) * scale.z;
    result.m_[0][3] = position.x;
    result.m_[1][3] = position.y;
    result.m_[2][3] = position.z;
    result.m_[3][3] = 1;
    return result;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += m_[r][k] * other.m_[k][c];
            }
            result.m_[r][c] = sum;
        }
    }
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector3 affine = MultiplyPoint3x4(p);
    const float w = m_[3][0] * p.x + m_[3][1] * p.y + m_[3][2] * p.z + m_[3][3];
    // A point with w = 0 comes back undivided instead of as infinities or NaN. For an affine
    // matrix w is 1 and the divide changes nothing.
    return w == 0 ? affine : affine / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m_[0][0] * p.x + m_[0][1] * p.y + m_[0][2] * p.z + m_[0][3],
            m_[1][0] * p.x + m_[1][1] * p.y + m_[1][2] * p.z + m_[1][3],
            m_[2][0] * p.x + m_[2][1] * p.y + m_[2][2] * p.z + m_[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m_[0][0] * v.x + m_[0][1] * v.y + m_[0][2] * v.z,
            m_[1][0] * v.x + m_[1][1] * v.y + m_[1][2] * v.z,
            m_[2][0] * v.x + m_[2][1] * v.y + m_[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double precision.
    double a[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m_[r][c];
            // The right half starts as the identity; the row steps that reduce the left half to
            // the identity turn this half into the inverse.
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    }
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        for (int r = column + 1; r < 4; ++r) {
            if (std::fabs(a[r][column]) > std::fabs(a[pivot][column])) {
                pivot = r;
            }
        }
        // The test looks at one pivot, not at the determinant, so a uniform scale of 0.00001 still
        // inverts although its determinant is about 1e-15.
        if (std::fabs(a[pivot][column]) < 1e-12) {
            return Matrix4x4();
        }
        if (pivot != column) {
            for (int c = 0; c < 8; ++c) {
                std::swap(a[pivot][c], a[column][c]);
            }
        }
        const double scale = a[column][column];
        for (int c = 0; c < 8; ++c) {
            a[column][c] /= scale;
        }
        for (int r = 0; r < 4; ++r) {
            if (r == column) {
                continue;
            }
            // Copied before the loop, because the loop itself brings a[r][column] to 0 while later
            // columns still need the old value.
            const double factor = a[r][column];
            for (int c = 0; c < 8; ++c) {
                a[r][c] -= factor * a[column][c];
            }
        }
    }
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            result.m_[r][c] = static_cast<float>(a[r][c + 4]);
        }
    }
    return result;
}

}  // namespace Tovak::Engine
