/*
 * Describes a box by centre and size and derives its corners on demand. Tests and growth work on
 * the corners, and MinMax turns corners back into the stored form.
 */
#pragma once

#include <algorithm>

#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {

// An axis-aligned box by its centre and size.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 centerValue, Vector3 sizeValue) : center(centerValue), size(sizeValue) {}
    // Corners (0, 0, 0) and (4, 2, 2) give centre (2, 1, 1) and size (4, 2, 2). A max below min
    // yields a negative size, and Contains then accepts no point.
    static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 Extents() const { return size / 2; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }

    // Inside or on the faces.
    constexpr bool Contains(Vector3 point) const {
        const Vector3 min = Min();
        const Vector3 max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
               point.z >= min.z && point.z <= max.z;
    }
    // Grows to take in the point.
    void Encapsulate(Vector3 point) {
        // Both corners are taken before the assignment replaces the centre and size they derive
        // from.
        const Vector3 min = Min();
        const Vector3 max = Max();
        *this = MinMax({std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)},
                       {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)});
    }
};

}  // namespace Tovak::Engine
