#pragma once

namespace Tovak::Engine {

// The screen's shape class, which layouts adapt to; the values index per-class arrays. Ratio3X2 is never
// detected.
enum class AspectRatio {
    Ratio4X3 = 0,
    Ratio3X2 = 1,
    Ratio16X10 = 2,
    Ratio16X9 = 3,
    Ratio19X9 = 4,
    Ratio18X9 = 5,
    RatioLandscape = 6,
};

// The class of a screen of the given size in pixels, from height / width in single precision: below 1
// landscape, above 2.06 19:9, above 1.95 18:9, above 1.7 16:9, above 1.55 16:10, else 4:3. Throws
// std::invalid_argument for a size that is not positive.
AspectRatio DetectAspectRatio(int width, int height);

}  // namespace Tovak::Engine
