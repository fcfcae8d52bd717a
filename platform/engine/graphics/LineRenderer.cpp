/*
 * Blends the line's two end colours channel by channel, alpha included; a fraction outside 0 to 1
 * gives the nearer end's colour.
 */
#include "platform/engine/graphics/LineRenderer.h"

#include <algorithm>

namespace Tovak::Engine {

Color LineRenderer::ColorAt(float fraction) const {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    return Color{
        startColor_.r + (endColor_.r - startColor_.r) * t, startColor_.g + (endColor_.g - startColor_.g) * t,
        startColor_.b + (endColor_.b - startColor_.b) * t, startColor_.a + (endColor_.a - startColor_.a) * t};
}

}  // namespace Tovak::Engine
