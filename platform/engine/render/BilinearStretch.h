#pragma once

// SDL's software renderer stretches a copy of an ARGB8888 texture (linear scaling, no blending, no
// modulation) through its bilinear stretcher; a composed picture's scaled pieces are made so. This stretches
// with the same steps (16.16 source positions, 7-bit weights, the rows first, edge pixels held), so that a
// picture composed into a texture the engine writes itself has the bytes SDL's composition gives.

#include <SDL.h>

#include <cstdint>

#include "platform/engine/render/BlendedTriangles.h"

namespace Tovak::Engine::BilinearStretch {

// Writes the texels' source rectangle stretched over target (width x height words at its top left, rows of
// pitch words), replacing what was there. The source lies inside the texels.
void Draw(const BlendedTriangles::Texels& texels, const SDL_Rect& source, std::uint32_t* target, int pitch,
          int width, int height);

// Whether Draw leaves the bytes this SDL's stretch leaves on this machine: checked once, on a small picture
// at scales up and down.
bool AgreesWithSdl();

}  // namespace Tovak::Engine::BilinearStretch
