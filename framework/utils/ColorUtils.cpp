#include "framework/utils/ColorUtils.h"

#include <cmath>

namespace Tovak::Framework {

Engine::Color ColorUtils::ConvertHSVtoRGB(float hue, float saturation, float value) {
    if (saturation == 0) {
        return {value, value, value, 1};
    }
    const float sector = hue / 60.0f;
    const float whole = std::trunc(sector);
    const float f = sector - whole;
    const float p = value * (1 - saturation);
    const float q = value * (1 - f * saturation);
    const float t = value * (1 - (1 - f) * saturation);
    switch (static_cast<int>(whole)) {
        case 0:
            return {value, t, p, 1};
        case 1:
            return {q, value, p, 1};
        case 2:
            return {p, value, t, 1};
        case 3:
            return {p, q, value, 1};
        case 4:
            return {t, p, value, 1};
        default:
            return {value, p, q, 1};
    }
}

}  // namespace Tovak::Framework
