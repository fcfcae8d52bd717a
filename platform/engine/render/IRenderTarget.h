#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/render/Letterbox.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;

namespace Tovak::Engine {

// A surface that SDL's 2D renderer draws on: a window on screen, or an off-screen picture headless. The
// scene renderer draws each frame through Renderer() and then calls Present().
class IRenderTarget {
public:
    virtual ~IRenderTarget() = default;

    virtual SDL_Renderer* Renderer() const = 0;
    // The ARGB8888 surface SDL's software renderer draws on, for drawing of our own between its commands;
    // null when the target has none of its own.
    virtual SDL_Surface* SoftwareSurface() const { return nullptr; }
    // The surface's size in pixels now.
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    Letterbox Box() const { return Letterbox::Fit(PixelWidth(), PixelHeight()); }

    // Shows what was drawn.
    virtual void Present() = 0;
    // Whether the surface still shows the frame presented last, so that a frame the same as that one need
    // not be drawn and presented again: a window's does until the system asks for its pixels anew
    // (uncovered, resized); a surface read back after each frame (headless) never counts as showing one.
    virtual bool ShowsLastFrame() { return false; }
    // Whether an event (input, the window's own) has come to the surface since the last call, so that a
    // window resting on the frame it shows looks at the next one at once; true for a surface that cannot
    // tell.
    virtual bool TakeEvents() { return true; }
    // Whether the surface keeps what it shows from one present to the next, pixel for pixel, so that a frame
    // that differs from the one shown in a few bands of rows can be drawn and shown in those bands alone (a
    // window drawn by SDL's software renderer); false for one whose pixels are undefined after a present.
    virtual bool KeepsPixels() const { return false; }
    // Shows what was drawn in the bands, the rest as it was; a surface that keeps no pixels shows it all.
    virtual void PresentBands(const std::vector<SDL_Rect>& bands) {
        static_cast<void>(bands);
        Present();
    }
    // The pixels drawn since the last Present (the whole surface, bars included), rows from the top down,
    // four bytes a pixel (red, green, blue, alpha); empty when they cannot be read.
    std::vector<std::uint8_t> ReadPixels() const;
};

}  // namespace Tovak::Engine
