#pragma once

#include <memory>

#include "platform/engine/render/IRenderTarget.h"

struct SDL_Surface;

namespace Tovak::Engine {

// Draws off screen: SDL's software renderer over a picture in memory. It needs no display and no SDL video
// subsystem, so tests and headless runs draw exactly as the window does.
class HeadlessTarget final : public IRenderTarget {
public:
    // Null, with a console error, when SDL cannot make the surface or its renderer.
    static std::unique_ptr<HeadlessTarget> Create(int width = Letterbox::ReferenceWidth,
                                                  int height = Letterbox::ReferenceHeight);
    ~HeadlessTarget() override;
    HeadlessTarget(const HeadlessTarget&) = delete;
    HeadlessTarget& operator=(const HeadlessTarget&) = delete;

    SDL_Renderer* Renderer() const override { return renderer_; }
    SDL_Surface* SoftwareSurface() const override { return surface_; }
    int PixelWidth() const override { return width_; }
    int PixelHeight() const override { return height_; }
    // Nothing to show: the picture stays as drawn until the next frame draws over it.
    void Present() override {}

private:
    HeadlessTarget(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    int width_;
    int height_;
};

}  // namespace Tovak::Engine
