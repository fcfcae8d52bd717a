#pragma once

#include "platform/engine/math/Color.h"

namespace Tovak::Engine {

// The tints of a selectable's colour transition, one per state, times the multiplier, faded to over the
// fade duration (seconds of unscaled time).
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

}  // namespace Tovak::Engine
