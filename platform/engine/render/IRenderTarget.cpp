/*
 * Reads a target's current picture back through its renderer into a byte array and makes it
 * opaque, giving an empty array and a console error on failure.
 */
#include "platform/engine/render/IRenderTarget.h"

#include <SDL.h>

#include <string>

#include "platform/core/Console.h"

namespace Tovak::Engine {

std::vector<std::uint8_t> IRenderTarget::ReadPixels() const {
    const int width = PixelWidth();
    const int height = PixelHeight();
    // The sides are widened before they are multiplied, so the byte count is not worked out in
    // int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (Renderer() == nullptr || pixels.empty() ||
        SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4) != 0) {
        Core::Console::Error(std::string("The frame's pixels cannot be read: ") + SDL_GetError());
        return {};
    }
    // The surface's alpha is whatever blending left; a frame is opaque.
    for (std::size_t at = 3; at < pixels.size(); at += 4) {
        pixels[at] = 255;
    }
    return pixels;
}

}  // namespace Tovak::Engine
