#pragma once

#include "platform/engine/math/Color.h"

namespace Tovak::Framework {

class ColorUtils {
public:
    ColorUtils() = delete;

    // Hue in degrees, saturation and value in 0-1; alpha 1. Sectors past the sixth (and negative hues)
    // read as the sixth.
    static Engine::Color ConvertHSVtoRGB(float hue, float saturation, float value);
};

}  // namespace Tovak::Framework
