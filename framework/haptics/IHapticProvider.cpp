/*
 * Clamps an intensity, testing for NaN first because std::clamp would not replace it.
 */
#include "framework/haptics/IHapticProvider.h"

#include <algorithm>
#include <cmath>

namespace Tovak::Framework {

float ClampIntensity(float intensity) {
    return std::isnan(intensity) ? 0.0f : std::clamp(intensity, 0.0f, 1.0f);
}

}  // namespace Tovak::Framework
