#pragma once

#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {

struct ShineBand;

// The triangles that draw a shine band (see ShineBand) with SDL over a sprite's or image's mesh: each of the
// mesh's triangles is cut into slabs across the band's direction (and at its centre), each slab's corners
// coloured by the band's strength there, so that no step shows. Where a point lies along the band comes from
// its place in the mesh's own rectangle (its bounds in the object's space, x right and y up), so that the
// band crosses a sliced or tiled image as it crosses a simple one; for a sprite that is the part of its
// texture that "AtlasRect" gives.
struct ShineGeometry {
    static constexpr int Slabs = 48;

    // A vertex of the mesh: its place on the target (pixels), its texture coordinates (v up) and its place
    // in the mesh's rectangle (0 to 1 across it).
    struct Corner {
        SDL_FPoint position;
        Vector2 uv;
        Vector2 place;
    };
    // Appends the band's triangles: positions on the target, texture coordinates in SDL's (v down),
    // colours "ShineColor" with alpha times the band's strength and alpha. Nothing where the band is not.
    static void Append(const ShineBand& band, const std::vector<Corner>& corners,
                       const std::vector<std::uint32_t>& triangles, float alpha,
                       std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);
};

}  // namespace Tovak::Engine
