/*
 * Runs a copy through SDL's software renderer and compares the bytes it leaves with those drawn
 * into a second surface from the same start. Ready has to hold before the surfaces are used.
 * CopyBySdl refills both surfaces, so drawing into ours comes after it and before Same.
 */
#include "platform/engine/render/SdlComparison.h"

#include <cstring>
#include <utility>

namespace Tovak::Engine {

SdlComparison::SdlComparison(int size, int textureWidth, int textureHeight, std::uint32_t seed,
                             std::size_t run, std::size_t other)
    : SdlComparison(size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size)),
                    textureWidth, textureHeight,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(textureWidth * textureHeight))) {
    // A fixed seed gives the same texels and background on each run. The generator's low bits
    // repeat soonest, so the shift drops eight of them.
    std::uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (std::size_t at = 0; at < texels.size(); ++at) {
        // With run 4 and other 6, texels 0 to 3 give kind 0 (see-through), 4 and 5 give 1
        // (opaque), and 6 and 7 give 1 + 1 = 2, whose alpha is drawn by next.
        const std::uint32_t kind = (at / run + at / other) % 4;
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : next() & 0xFF;
        texels[at] = (alpha << 24) | (next() & 0xFFFFFF);
    }
    for (std::uint32_t& pixel : background) {
        // One call gives 24 bits, so the top byte needs a second one.
        pixel = next() | (next() << 24);
    }
    if (Ready()) {
        Upload();
    }
}

SdlComparison::SdlComparison(int surfaceWidth, int surfaceHeight, std::vector<std::uint32_t> under,
                             int textureWidth, int textureHeight, std::vector<std::uint32_t> pictureTexels)
    : width(textureWidth),
      height(textureHeight),
      texels(std::move(pictureTexels)),
      background(std::move(under)),
      sdl(SDL_CreateRGBSurfaceWithFormat(0, surfaceWidth, surfaceHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
      ours(SDL_CreateRGBSurfaceWithFormat(0, surfaceWidth, surfaceHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer(sdl != nullptr ? SDL_CreateSoftwareRenderer(sdl) : nullptr),
      texture(renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STREAMING, width, height)
                                  : nullptr) {
    if (Ready()) {
        Upload();
    }
}

// Takes things down in reverse: the texture belongs to the renderer, and the renderer draws into
// the sdl surface. SDL_FreeSurface accepts null.
SdlComparison::~SdlComparison() {
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
    }
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdl);
}

bool SdlComparison::Ready() const {
    // A texture exists only if the renderer and sdl do, so sdl needs no null test. Packed rows of
    // the right count let Reset and Same treat a surface as one block.
    return texture != nullptr && ours != nullptr && sdl->pitch == sdl->w * 4 && ours->pitch == ours->w * 4 &&
           background.size() == static_cast<std::size_t>(sdl->w) * static_cast<std::size_t>(sdl->h) &&
           texels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

void SdlComparison::Upload() {
    SDL_UpdateTexture(texture, nullptr, texels.data(), width * 4);
}

void SdlComparison::Reset() {
    std::memcpy(sdl->pixels, background.data(), background.size() * 4);
    std::memcpy(ours->pixels, background.data(), background.size() * 4);
}

void SdlComparison::CopyBySdl(const SDL_Rect& clip, const SDL_Rect& source, const SDL_Rect& target,
                              SDL_Color modulation, SDL_BlendMode blend) {
    SDL_SetTextureColorMod(texture, modulation.r, modulation.g, modulation.b);
    SDL_SetTextureAlphaMod(texture, modulation.a);
    SDL_SetTextureBlendMode(texture, blend);
    Reset();
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderCopy(renderer, texture, &source, &target);
    // SDL may queue the copy; without the flush the surface could still hold the bare background
    // when Same reads it.
    SDL_RenderFlush(renderer);
}

bool SdlComparison::Same() const {
    return std::memcmp(sdl->pixels, ours->pixels, background.size() * 4) == 0;
}

}  // namespace Tovak::Engine
