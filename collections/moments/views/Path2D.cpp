/*
 * Works out the points, length and centre of an arc given only by its chord and sagitta. The chord
 * lies on the x axis with its middle at the origin. Nothing but the rectangle transform is cached,
 * so a changed chord or sagitta counts from the next call. Length, centre and points test for a
 * straight segment first, because the radius divides by the sagitta.
 */
#include "collections/moments/views/Path2D.h"

#include <cmath>
#include <limits>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views {

Engine::RectTransform* Path2D::RectTransform() {
    if (rectTransform == nullptr) {
        rectTransform = Object().GetComponent<Engine::RectTransform>();
    }
    return rectTransform;
}

bool Arc2D::IsStraight() const {
    // Eight times the smallest positive single-precision value: in effect, a sagitta of zero.
    return std::fabs(sagitta) < 8 * std::numeric_limits<float>::denorm_min();
}

// Needs a sagitta other than zero. With chord 8 and sagitta 2, d is 4 and the radius is (4 + 16) /
// 4 = 5.
float Arc2D::GetRadius() const {
    const float d = chord / 2;
    return (sagitta * sagitta + d * d) / (2 * std::fabs(sagitta));
}

float Arc2D::GetAngle() const {
    const float d = chord / 2;
    const float r = GetRadius();
    // Rounding can bring d / r just above 1, where asin would give NaN.
    const float angle = 2 * std::asin(std::fmin(1.0F, d / r));
    // The asin form gives at most half a circle; a sagitta longer than half the chord means the
    // larger part of the circle, hence the complement.
    return std::fabs(sagitta) > d ? Tau - angle : angle;
}

Engine::Vector3 Arc2D::GetCenter() const {
    if (IsStraight()) {
        return {};
    }
    const float sign = sagitta >= 0 ? 1.0F : -1.0F;
    return {0, -sign * (GetRadius() - std::fabs(sagitta)), 0};
}

float Arc2D::GetLength() const {
    return IsStraight() ? chord : GetRadius() * GetAngle();
}

Engine::Vector3 Arc2D::GetPoint(float t) const {
    if (t < 0 || t > 1) {
        // A place outside the range wraps round: 1.25 becomes 0.25 and -0.25 becomes 0.75, while
        // exactly 1 stays the far end.
        t = std::fmin(1.0F, std::fmax(0.0F, t - std::floor(t)));
    }
    const float d = chord / 2;
    if (IsStraight()) {
        return {chord * t - d, 0, 0};
    }
    const float sign = sagitta >= 0 ? 1.0F : -1.0F;
    const float r = GetRadius();
    const float phi = (0.5F - t) * GetAngle();
    const Engine::Vector3 center = GetCenter();
    return {center.x + sign * r * -std::sin(phi), center.y + sign * r * std::cos(phi), 0};
}

}  // namespace Tovak::Application::Views
