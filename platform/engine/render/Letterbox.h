#pragma once

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {

// Where the game's screen sits in a drawing surface: the largest rectangle of the reference shape (1080 x
// 1920, portrait) centred in the surface's pixels, with bars on the two sides or at the top and bottom that
// it leaves. The world's screen is this rectangle; its pixels are the surface's. Positions are whole pixels
// from the surface's top-left corner, y down, as SDL counts them.
struct Letterbox {
    static constexpr int ReferenceWidth = 1080;
    static constexpr int ReferenceHeight = 1920;

    int x = 0;
    int y = 0;
    int width = ReferenceWidth;
    int height = ReferenceHeight;

    // The box for a surface of that many pixels (sides below 1 are taken as 1).
    static Letterbox Fit(int surfaceWidth, int surfaceHeight, int referenceWidth = ReferenceWidth,
                         int referenceHeight = ReferenceHeight);

    // A surface pixel (y down) as a screen point (pixels from the box's lower-left corner, y up); points
    // outside the box lie outside the screen.
    Vector2 ToScreen(Vector2 surfacePoint) const;
    // A screen point as a surface pixel, the reverse of ToScreen.
    Vector2 ToSurface(Vector2 screenPoint) const;
};

}  // namespace Tovak::Engine
