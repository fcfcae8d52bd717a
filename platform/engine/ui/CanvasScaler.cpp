/*
 * Turns a screen size in pixels into a canvas scale factor. The setters refuse or clamp bad values
 * before storing them, so ScaleFactorFor can divide by the reference sides without checking them
 * again. Each stored value is reported to Placement; a refused one leaves everything as it was.
 */
#include "platform/engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Console.h"
#include "platform/engine/math/Mathf.h"

namespace Tovak::Engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // The negated comparison also refuses NaN, which an ordinary test for <= 0 would let through.
    if (!(resolution.x > 0) || !(resolution.y > 0)) {
        Core::Console::Error("A canvas scaler's reference resolution must be positive; " +
                             std::to_string(resolution.x) + " x " + std::to_string(resolution.y) +
                             " was refused");
        return;
    }
    referenceResolution_ = resolution;
    Placement::Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    Placement::Changed();
}

void CanvasScaler::SetScaleFactor(float scale) {
    if (!(scale > 0)) {
        Core::Console::Error("A canvas scaler's scale factor must be positive; " + std::to_string(scale) +
                             " was refused");
        return;
    }
    scaleFactor_ = scale;
    Placement::Changed();
}

float CanvasScaler::ScaleFactorFor(Vector2 pixels) const {
    // A screen without area has no usable ratio (log2(0) is minus infinity), so it gets the
    // constant factor too.
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize || !(pixels.x > 0) || !(pixels.y > 0)) {
        return scaleFactor_;
    }
    const float widthRatio = pixels.x / referenceResolution_.x;
    const float heightRatio = pixels.y / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Opposite ratios cancel at match 0.5: 2 and 0.5 give 2^0 = 1, where a plain average would
    // give 1.25.
    return std::exp2(Mathf::Lerp(std::log2(widthRatio), std::log2(heightRatio), match_));
}

}  // namespace Tovak::Engine
