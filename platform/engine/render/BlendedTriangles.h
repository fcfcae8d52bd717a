#pragma once

// SDL's software renderer blends a textured triangle pixel by pixel through its general path: each pixel's
// texel found by two 64-bit divisions, unpacked, modulated, blended and packed by a switch over formats and
// modes, see-through texels as much as the rest. A wheel of turned pictures spends most of its frame there.
// This draws the same triangle with the same integer steps (the corners cut to whole pixels and texels, the
// pixels' centres, the top-left rule, the texels' rounding down), found incrementally along each row, for
// the one case the engine's turned pictures take: an ARGB8888 texture blended onto an ARGB8888 surface with
// one colour at all three corners. See-through texels, which leave their pixel as it was, are skipped.

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace Tovak::Engine::BlendedTriangles {

// An ARGB8888 texture's words, rows of pitch words; width x height its whole size as SDL knows it.
struct Texels {
    const std::uint32_t* words = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

// Locks a streaming ARGB8888 texture in place (on the software renderer, its own texels) until
// SDL_UnlockTexture: its words, writable while locked, also in texels with its pitch and size. Null, with
// nothing locked, for any other texture.
std::uint32_t* LockStreaming(SDL_Texture* texture, Texels& texels);

// Draws the triangle on the ARGB8888 surface under clip (surface coordinates), blended
// (SDL_BLENDMODE_BLEND) as SDL's software renderer draws it there at scale 1 and viewport origin 0, byte
// for byte. False, drawing nothing, for a triangle whose corners differ in colour.
bool Draw(SDL_Surface* target, const SDL_Rect& clip, const Texels& texels, const SDL_Vertex* triangle);

// Draws a draw list's single blended triangles and blended copies on the software renderer's own
// surface in their turn: SDL's queued commands are drawn first. For an ARGB8888 surface at scale 1 and
// viewport origin 0; otherwise SDL draws them all.
class OnSurface {
public:
    OnSurface(SDL_Renderer* renderer, SDL_Surface* surface);
    // Draws the triangle of the indices (three) over the streaming ARGB8888 texture under the renderer's
    // clip, which is clip; false when SDL must draw it.
    bool Draw(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& clip, const SDL_Vertex* vertices,
              const int* indices, std::size_t indexCount);
    // Blends (or, unblended and unmodulated, copies) the unflipped copy of the streaming ARGB8888 texture
    // under the renderer's clip, which is clip, by BlendedCopies; a scaled one of a linear-scaled texture by
    // ScaledCopies, when it lies inside the clip. A blended unscaled copy of texels all of one colour (flat,
    // when given) is blended as such, its texels unread. False when SDL must draw it.
    bool Copy(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& clip, const SDL_Rect& source,
              const SDL_Rect& target, int flip, SDL_Color modulation, const SDL_Color* flat = nullptr);
    // SDL was given something to draw.
    void Queued() { queued_ = true; }

private:
    // The texture's texels when they can be drawn here (LockStreaming), SDL's queue drawn first; the
    // texture is left locked (SDL_UnlockTexture).
    bool Lock(SDL_Texture* texture, Texels& texels);
    // What SDL was given, drawn before the surface is drawn on here.
    void DrawQueued();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;
    bool queued_ = true;
};

}  // namespace Tovak::Engine::BlendedTriangles
