/*
 * Computes the offsets behind punches and shakes. A punch is a plain formula of t. A shake is
 * split in two: ShakeStops makes all the random draws up front, and ShakeOffset just interpolates
 * its list, so the same stops and t give the same offset in either direction of play.
 */
#include "platform/tween/Detail/Oscillation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Random.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"

namespace Tovak::Tween::Detail {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

float Axis(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// `b` is written last, so it wins when both axes are the same; the one-axis shake passes the same
// axis and value twice.
Vector3 OnAxes(int first, float a, int second, float b) {
    float values[3] = {0, 0, 0};
    values[first] = a;
    values[second] = b;
    return {values[0], values[1], values[2]};
}

// A direction evenly spread over the sphere.
Vector3 RandomDirection(Core::Random& random) {
    // Bands of equal height on a unit sphere have equal area, so an even z with an even angle
    // favours no direction.
    const float z = random.Range(-1, 1);
    const float angle = random.Range(0, TwoPi);
    // Rounding could push 1 - z * z just below zero, and the square root would then be NaN.
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// The opposite of `previous`, turned by up to `randomness` degrees about a random axis across it.
Vector3 NextDirection(Vector3 previous, float randomness, Core::Random& random) {
    Vector3 across = Vector3::Cross(previous, RandomDirection(random)).Normalized();
    // A random direction parallel to `previous` leaves no axis to turn about, so the right vector
    // is tried instead.
    if (across == Vector3::Zero()) {
        across = Vector3::Cross(previous, Vector3::Right()).Normalized();
    }
    return Quaternion::AngleAxis(random.Range(0, randomness), across) * -previous;
}

}  // namespace

Vector3 PunchOffset(Vector3 punch, int vibrato, float elasticity, float t) {
    if (t <= 0 || t >= 1) {
        return Vector3::Zero();
    }
    // With vibrato 2, t = 0.125 is a forward peak of 0.875 * punch; t = 0.375 is a backward peak,
    // which elasticity 0.5 cuts from -0.625 to -0.3125.
    float wave = std::sin(TwoPi * static_cast<float>(std::max(vibrato, 1)) * t);
    if (wave < 0) {
        wave *= std::clamp(elasticity, 0.0f, 1.0f);
    }
    return punch * ((1 - t) * wave);
}

std::vector<Vector3> ShakeStops(Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                Core::Random& random) {
    const int count = std::max(vibrato, 1);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    int axes[3];
    int moving = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (Axis(strength, axis) != 0) {
            axes[moving++] = axis;
        }
    }
    std::vector<Vector3> stops;
    stops.reserve(static_cast<std::size_t>(count) + 2);
    stops.push_back(Vector3::Zero());
    float sign = random.Next(2) == 0 ? 1.0f : -1.0f;
    float angle = random.Range(0, 360);
    Vector3 direction = RandomDirection(random);
    for (int i = 0; i < count; ++i) {
        Vector3 unit;
        if (moving == 1) {
            unit = OnAxes(axes[0], sign, axes[0], sign);
            sign = -sign;
        } else if (moving == 2) {
            const float radians = angle * Engine::Mathf::Deg2Rad;
            unit = OnAxes(axes[0], std::cos(radians), axes[1], std::sin(radians));
            angle += 180 + random.Range(-randomness, randomness);
        } else if (moving == 3) {
            unit = direction;
            direction = NextDirection(direction, randomness, random);
        }
        // With 4 offsets the sizes are 1, 0.75, 0.5 and 0.25; the closing rest stop completes the
        // fade.
        const float size = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        stops.push_back(Vector3::Scale(unit, strength) * size);
    }
    stops.push_back(Vector3::Zero());
    return stops;
}

Vector3 ShakeOffset(const std::vector<Vector3>& stops, float t) {
    // A single span needs two stops; with fewer, the size() - 2 below would wrap around.
    if (stops.size() < 2) {
        return Vector3::Zero();
    }
    const float spans = static_cast<float>(stops.size() - 1);
    const float at = std::clamp(t, 0.0f, 1.0f) * spans;
    // At t = 1 with 5 stops, `at` is 4; the cap picks span 3 with fraction 1, which is the last
    // stop, not one past it.
    const auto index = std::min(static_cast<std::size_t>(at), stops.size() - 2);
    return Vector3::LerpUnclamped(stops[index], stops[index + 1], at - static_cast<float>(index));
}

}  // namespace Tovak::Tween::Detail
