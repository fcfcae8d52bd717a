/*
 * Blends pseudo-random slopes at the four lattice points around a position into smooth noise.
 * PerlinNoise splits the position into a cell and an offset, Corner projects the offset from a
 * lattice point onto that point's gradient, and Fade shapes the blend. Nothing is stored between
 * calls, so equal inputs give equal results.
 */
#include <cmath>
#include <cstdint>

#include "platform/engine/math/Mathf.h"

namespace Tovak::Engine::Mathf {

namespace {

// One of eight unit gradients for a lattice point, from a fixed integer hash.
void Gradient(std::int32_t ix, std::int32_t iy, float& gx, float& gy) {
    // Unsigned arithmetic wraps on overflow, so negative coordinates hash in a defined way too.
    std::uint32_t h =
        static_cast<std::uint32_t>(ix) * 0x27d4eb2du ^ static_cast<std::uint32_t>(iy) * 0x165667b1u;
    h ^= h >> 15;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    static constexpr float diagonal = 0.70710678f;
    static constexpr float directions[8][2] = {
        {1, 0},  {diagonal, diagonal},   {0, 1},  {-diagonal, diagonal},
        {-1, 0}, {-diagonal, -diagonal}, {0, -1}, {diagonal, -diagonal}};
    gx = directions[h & 7][0];
    gy = directions[h & 7][1];
}

// Rises from 0 to 1 with zero first and second derivatives at both ends, so neighbouring cells
// join without creases; Fade(0.5) is 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Corner(std::int32_t ix, std::int32_t iy, float dx, float dy) {
    float gx, gy;
    Gradient(ix, iy, gx, gy);
    return gx * dx + gy * dy;
}

}  // namespace

float PerlinNoise(float x, float y) {
    // Floor rounds down below zero where a cast would not: x = -0.25 gives cell -1 and offset
    // 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    const float bottom = LerpUnclamped(Corner(ix, iy, dx, dy), Corner(ix + 1, iy, dx - 1, dy), u);
    const float top =
        LerpUnclamped(Corner(ix, iy + 1, dx, dy - 1), Corner(ix + 1, iy + 1, dx - 1, dy - 1), u);
    // Unit gradients keep the noise within +-sqrt(1/2); scale that to [0, 1].
    return Clamp01((LerpUnclamped(bottom, top, v) / 0.70710678f + 1) * 0.5f);
}

}  // namespace Tovak::Engine::Mathf
