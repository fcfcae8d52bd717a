/*
 * Sorts a screen by height over width, testing the limits from the tallest shape down so that the
 * first match wins.
 */
#include "platform/engine/device/AspectRatio.h"

#include <stdexcept>
#include <string>

namespace Tovak::Engine {

AspectRatio DetectAspectRatio(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("A screen of " + std::to_string(width) + " x " + std::to_string(height) +
                                    " pixels has no shape");
    }
    // The check above keeps the divisor from being zero. 1080 x 1920 gives about 1.78, fails 1.95
    // and passes 1.7, so 16:9.
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    if (ratio < 1.0f) {
        return AspectRatio::RatioLandscape;
    }
    if (ratio > 2.06f) {
        return AspectRatio::Ratio19X9;
    }
    if (ratio > 1.95f) {
        return AspectRatio::Ratio18X9;
    }
    if (ratio > 1.7f) {
        return AspectRatio::Ratio16X9;
    }
    if (ratio > 1.55f) {
        return AspectRatio::Ratio16X10;
    }
    return AspectRatio::Ratio4X3;
}

}  // namespace Tovak::Engine
