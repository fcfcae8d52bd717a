#pragma once

// SDL's software renderer draws a scaled copy of a texture (linear scaling, blended or modulated) through
// two surfaces it makes for the copy: the source stretched into one of the target's size by its bilinear
// stretcher, then that blitted as an unscaled copy. A text drawn a pixel off its picture's size, or a
// panel's corner scaled with its card, pays two allocations and SDL's blitters each time. This stretches
// with BilinearStretch a row at a time into a row kept from copy to copy and blends each row with
// BlendedCopies while it is in the cache: the same steps, the same bytes.

#include <SDL.h>

#include "platform/engine/render/BlendedTriangles.h"

namespace Tovak::Engine::ScaledCopies {

// Draws the texels' source rectangle scaled over target on the ARGB8888 surface, as SDL's software renderer
// draws a linear-scaled, unflipped copy there (SDL_BLENDMODE_BLEND with any modulation, or SDL_BLENDMODE_NONE
// unmodulated) at scale 1 and viewport origin 0. Only a target that lies whole inside the clip and the
// surface is drawn (SDL cuts a scaled copy by rounding its source); false, drawing nothing, otherwise.
bool Draw(SDL_Surface* surface, const SDL_Rect& clip, const BlendedTriangles::Texels& texels,
          const SDL_Rect& source, const SDL_Rect& target, SDL_Color modulation, SDL_BlendMode blend);

// Whether Draw leaves the bytes this SDL leaves on this machine: checked once, against SDL's own scaled
// copies of a small picture up and down, plain, modulated and unblended.
bool AgreesWithSdl();

}  // namespace Tovak::Engine::ScaledCopies
