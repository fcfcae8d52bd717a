#pragma once

#include "platform/engine/math/Color.h"

namespace Tovak::Framework {

class ColorUtils {
public:
    ColorUtils() = delete;

    // The colour of a hue in degrees (0 to 360, clamped), saturation and value 0 to 1; alpha 1.
    static Engine::Color ConvertHSVtoRGB(float hueDegrees, float saturation, float value);
};

}  // namespace Tovak::Framework
