#pragma once

// The two sides of a check that the engine draws what SDL's software renderer draws (BlendedCopies' and
// ScaledCopies' at start-up, their tests): SDL's software renderer over one ARGB8888 surface and a surface of
// the engine's beside it, both over one background, and a streaming ARGB8888 texture of the renderer holding
// texels. Main thread only.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tovak::Engine {

struct SdlComparison {
    // Both sides size x size over a background of every alpha; the texture's test texels see-through, opaque
    // and in between, in runs (cut where at / run + at / other changes) and alone.
    SdlComparison(int size, int width, int height, std::uint32_t seed, std::size_t run, std::size_t other);
    // Both sides surfaceWidth x surfaceHeight over the background (rows packed), the texture width x height
    // holding the texels.
    SdlComparison(int surfaceWidth, int surfaceHeight, std::vector<std::uint32_t> background, int width,
                  int height, std::vector<std::uint32_t> texels);
    ~SdlComparison();
    SdlComparison(const SdlComparison&) = delete;
    SdlComparison& operator=(const SdlComparison&) = delete;

    // Whether both sides were made, their rows packed.
    bool Ready() const;
    // Puts the texels (changed since) into the texture.
    void Upload();
    // Both surfaces back to the background.
    void Reset();
    // Both surfaces back to the background, then SDL's copy of the texture's source to the target under the
    // clip, modulated and blended as given, drawn on its own.
    void CopyBySdl(const SDL_Rect& clip, const SDL_Rect& source, const SDL_Rect& target, SDL_Color modulation,
                   SDL_BlendMode blend);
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
