#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Placement.h"

namespace Tovak::Engine {

enum class CanvasScaleMode {
    // A layout unit is ScaleFactor() pixels whatever the screen.
    ConstantPixelSize,
    // The canvas is scaled from its reference resolution to the screen.
    ScaleWithScreenSize,
};

enum class ScreenMatchMode {
    // Blends, on a logarithmic scale, the width's ratio (match 0) and the height's (match 1).
    MatchWidthOrHeight,
    // The smaller ratio: the whole reference resolution fits on the screen.
    Expand,
    // The larger ratio: the reference resolution covers the screen.
    Shrink,
};

// Sets the scale factor of the root canvas on its object: how many screen pixels make one layout unit. Built
// for the game's reference resolution of 1080 x 1920 matching the width; on a screen of that size a layout
// unit is a pixel. With ScaleWithScreenSize and MatchWidthOrHeight the factor is
// 2^lerp(log2(screen width / reference width), log2(screen height / reference height), match).
class CanvasScaler final : public Component {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr Vector2 DefaultReferenceResolution{1080, 1920};

    CanvasScaleMode UiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(CanvasScaleMode mode) {
        scaleMode_ = mode;
        Placement::Changed();
    }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    // Sides that are not positive are refused with a console error.
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode MatchMode() const { return matchMode_; }
    void SetMatchMode(ScreenMatchMode mode) {
        matchMode_ = mode;
        Placement::Changed();
    }
    // 0 matches the width, 1 the height; clamped to [0, 1].
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The factor of ConstantPixelSize; values that are not positive are refused with a console error.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float scale);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float pixels) {
        referencePixelsPerUnit_ = pixels;
        Placement::Changed();
    }

    // The factor for a screen (or camera viewport) of this many pixels.
    float ScaleFactorFor(Vector2 pixels) const;

private:
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_ = DefaultReferenceResolution;
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace Tovak::Engine
