#pragma once

// SDL's software renderer stretches a copy of an ARGB8888 texture (linear scaling, no blending, no
// modulation) through its bilinear stretcher; a composed picture's scaled pieces are made so. This stretches
// with the same steps (16.16 source positions, 7-bit weights, the rows first, edge pixels held), so that a
// picture composed into a texture the engine writes itself has the bytes SDL's composition gives.

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "platform/engine/render/BlendedTriangles.h"

namespace Tovak::Engine::BilinearStretch {

// The processor's instructions a stretch runs on: SSE2's, the baseline, or AVX2's, eight pixels at a time
// (only where the processor has them, asked at run time). Both leave the same bytes.
enum class Instructions { Baseline, Avx2 };
// AVX2 where this processor has it, else the baseline.
Instructions Widest();

// Writes the texels' source rectangle stretched over target (width x height words at its top left, rows of
// pitch words), replacing what was there. The source lies inside the texels. Avx2 on a processor without
// it runs the baseline.
void Draw(const BlendedTriangles::Texels& texels, const SDL_Rect& source, std::uint32_t* target, int pitch,
          int width, int height, Instructions instructions = Widest());
// Draw's stretch a row at a time: each row written into row (width words) and handed to drawn (its index from
// the top) before the next is made, so that a copy blends each row while it is still in the cache.
void DrawByRow(const BlendedTriangles::Texels& texels, const SDL_Rect& source, std::uint32_t* row, int width,
               int height, const std::function<void(int)>& drawn, Instructions instructions = Widest());

// Whether Draw leaves the bytes this SDL's stretch leaves on this machine, on each of its instructions:
// checked once, on a small picture at scales up and down.
bool AgreesWithSdl();

}  // namespace Tovak::Engine::BilinearStretch
