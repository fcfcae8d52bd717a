#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/HeadlessTarget.h"

namespace Tovak::Engine::Testing {

// The bytes of the frame a draw list draws on a fresh headless target of the size (width x height), the list
// made by make over a streaming ARGB8888 texture of the texels (textureWidth x textureHeight, scaled as
// asked): first submitted to SDL alone, then with the engine's own drawing on the target's surface.
inline std::array<std::vector<std::uint8_t>, 2> DrawnBySdlAndByOwn(
    int width, int height, const std::vector<std::uint32_t>& texels, int textureWidth, int textureHeight,
    SDL_ScaleMode scale, const std::function<void(DrawList&, SDL_Texture*)>& make) {
    std::array<std::vector<std::uint8_t>, 2> drawn;
    for (std::size_t own = 0; own < drawn.size(); ++own) {
        const auto target = HeadlessTarget::Create(width, height);
        if (target == nullptr) {
            ADD_FAILURE() << "no headless target";
            return drawn;
        }
        SDL_Renderer* renderer = target->Renderer();
        SDL_Texture* streaming = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                   SDL_TEXTUREACCESS_STREAMING, textureWidth, textureHeight);
        SDL_UpdateTexture(streaming, nullptr, texels.data(), textureWidth * 4);
        SDL_SetTextureScaleMode(streaming, scale);
        DrawList list;
        make(list, streaming);
        list.Submit(renderer, own == 1 ? target->SoftwareSurface() : nullptr);
        SDL_RenderFlush(renderer);
        const SDL_Surface* surface = target->SoftwareSurface();
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        drawn[own].assign(bytes, bytes + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h);
        SDL_DestroyTexture(streaming);
    }
    return drawn;
}

}  // namespace Tovak::Engine::Testing
