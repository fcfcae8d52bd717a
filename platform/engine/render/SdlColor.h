#pragma once

#include <SDL_pixels.h>

namespace Tovak::Engine {

// Whether a copy's colour and alpha modulation leaves its texels as they are: opaque white.
inline bool White(const SDL_Color& color) {
    return color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
}

}  // namespace Tovak::Engine
