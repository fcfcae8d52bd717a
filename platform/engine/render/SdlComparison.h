#pragma once

// The two sides of a start-up check that the engine draws what SDL's software renderer draws (BlendedCopies,
// ScaledCopies): SDL's software renderer over one ARGB8888 surface and a surface of the engine's beside it,
// both size x size over one background of every alpha, and a streaming texture of test texels: see-through,
// opaque and in between, in runs (cut where at / run + at / other changes) and alone. Main thread only.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tovak::Engine {

struct SdlComparison {
    SdlComparison(int size, int width, int height, std::uint32_t seed, std::size_t run, std::size_t other);
    ~SdlComparison();
    SdlComparison(const SdlComparison&) = delete;
    SdlComparison& operator=(const SdlComparison&) = delete;

    // Whether both sides were made, their rows size pixels apart.
    bool Ready() const;
    // Puts the texels (changed since) into the texture.
    void Upload();
    // Both surfaces back to the background.
    void Reset();
    // Whether the engine's surface holds SDL's bytes.
    bool Same() const;

    int width;
    int height;
    std::vector<std::uint32_t> texels;
    std::vector<std::uint32_t> background;
    SDL_Surface* sdl = nullptr;
    SDL_Surface* ours = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

}  // namespace Tovak::Engine
