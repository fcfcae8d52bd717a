/*
 * Fits the reference shape into a surface with whole-number arithmetic, then converts points
 * between the two by shifting x and flipping y about the box's lower edge.
 */
#include "platform/engine/render/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace Tovak::Engine {

Letterbox Letterbox::Fit(int surfaceWidth, int surfaceHeight, int referenceWidth, int referenceHeight) {
    const std::int64_t width = std::max(surfaceWidth, 1);
    const std::int64_t height = std::max(surfaceHeight, 1);
    const std::int64_t refWidth = std::max(referenceWidth, 1);
    const std::int64_t refHeight = std::max(referenceHeight, 1);
    Letterbox box;
    // Compares the two aspect ratios by cross-multiplying, in 64 bits so the products fit. Equal
    // ratios take the else branch and fill the surface.
    if (width * refHeight > height * refWidth) {
        // Wider than the reference: bars at the sides.
        box.height = static_cast<int>(height);
        // Adding half the divisor rounds to the nearest pixel: a 1920 x 1080 surface gives (1080 *
        // 1080 + 960) / 1920 = 608, and x becomes (1920 - 608) / 2 = 656.
        box.width =
            static_cast<int>(std::max<std::int64_t>(1, (height * refWidth + refHeight / 2) / refHeight));
    } else {
        box.width = static_cast<int>(width);
        box.height =
            static_cast<int>(std::max<std::int64_t>(1, (width * refHeight + refWidth / 2) / refWidth));
    }
    box.x = static_cast<int>((width - box.width) / 2);
    box.y = static_cast<int>((height - box.height) / 2);
    return box;
}

Vector2 Letterbox::ToScreen(Vector2 surfacePoint) const {
    // With y + height = 1080, a surface y of 1080 becomes 0 and a surface y of 0 becomes 1080.
    return {surfacePoint.x - static_cast<float>(x), static_cast<float>(y + height) - surfacePoint.y};
}

Vector2 Letterbox::ToSurface(Vector2 screenPoint) const {
    return {screenPoint.x + static_cast<float>(x), static_cast<float>(y + height) - screenPoint.y};
}

}  // namespace Tovak::Engine
