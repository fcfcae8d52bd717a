#include "framework/utils/ColorUtils.h"

#include <algorithm>

namespace Tovak::Framework {

Engine::Color ColorUtils::ConvertHSVtoRGB(float hueDegrees, float saturation, float value) {
    const float hue = std::clamp(hueDegrees, 0.0f, 360.0f) / 360.0f;
    // A full turn is red again, as is no turn.
    return Engine::Color::HSVToRGB(hue >= 1 ? 0 : hue, saturation, value);
}

}  // namespace Tovak::Framework
