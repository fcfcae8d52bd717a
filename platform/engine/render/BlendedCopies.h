#pragma once

// SDL's software renderer blends an unscaled copy of an ARGB8888 texture onto an ARGB8888 surface one pixel
// at a time: an unmodulated copy through its per-pixel-alpha blitter (a branch and a blend a pixel), a tinted
// or faded one through its general blitter (each channel unpacked, multiplied and divided). A screen of
// translucent cards, rims and texts spends most of its drawing there. This blends the same copy with the
// same arithmetic, four pixels at a time where it can, and leaves the same bytes.

#include <SDL.h>

#include <cstdint>

#include "platform/engine/render/BlendedTriangles.h"

namespace Tovak::Engine::BlendedCopies {

// Blends the texels' source rectangle onto the ARGB8888 surface with its top left at (x, y), unscaled, under
// clip (surface coordinates), as SDL's software renderer blends it (SDL_BLENDMODE_BLEND) at scale 1 and
// viewport origin 0, the target cut to the clip and the surface as SDL cuts it; modulation the copy's colour
// and alpha modulation. The source lies inside the texels (SDL stretches a source it must cut).
// Unblended (SDL_BLENDMODE_NONE) and unmodulated, the texels are copied as SDL copies them, without its
// streaming stores, which leave the pixels out of the cache for the blends over them.
void Draw(SDL_Surface* target, const SDL_Rect& clip, const BlendedTriangles::Texels& texels,
          const SDL_Rect& source, int x, int y, SDL_Color modulation,
          SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

// Blends a copy of texels all of the one colour texel (ARGB) over target (surface coordinates) under clip,
// as Draw blends such a copy (SDL_BLENDMODE_BLEND, the copy's colour and alpha modulation): the texel's part
// of the blend is worked out once, and each pixel weighs only its own. A fading panel's flat middle and rims
// take half the work a pixel. The same bytes as Draw over such texels.
void DrawFlat(SDL_Surface* target, const SDL_Rect& clip, std::uint32_t texel, const SDL_Rect& rect,
              SDL_Color modulation);

// Whether Draw and DrawFlat leave the bytes this SDL leaves on this machine (its blitters differ by processor
// and version): checked once, by blending a small picture of every kind of texel both ways, plain and
// modulated.
bool AgreesWithSdl();

}  // namespace Tovak::Engine::BlendedCopies
