/*
 * Draws textured triangles and rectangle copies directly into an ARGB8888 surface, or returns
 * false so that the caller can leave the drawing to SDL. OnSurface decides: it tests surface,
 * blend mode and texture, has SDL draw what it has queued so that the order of drawing holds, then
 * passes the locked texels to the triangle code here, to BlendedCopies or to ScaledCopies. The
 * triangle code works in integers: three edge weights, stepped by pixel and row, tell which pixels
 * are inside and which texel each one takes. Each successful Lock is paired with an
 * SDL_UnlockTexture before the method returns.
 */
#include "platform/engine/render/BlendedTriangles.h"

#include <algorithm>

#include "platform/engine/render/BlendedCopies.h"
#include "platform/engine/render/ScaledCopies.h"
#include "platform/engine/render/SdlColor.h"

namespace Tovak::Engine::BlendedTriangles {
namespace {

// SDL keeps the corners at half-pixel steps: whole pixels shifted by one bit.
constexpr int FixedBits = 1;
// Pixel n begins at 2n and its centre is at 2n + 1. Corners are whole pixels and so even, centres
// odd, and no centre falls on a corner.
constexpr int Fixed = 1 << FixedBits;

// Holds the corners in fixed point as well as texel positions in whole texels; the two must not be
// mixed.
struct Point {
    int x = 0;
    int y = 0;
};

// AB x AC.
std::int64_t Cross(Point a, Point b, std::int64_t cx, std::int64_t cy) {
    // Twice the triangle's signed area, positive when a, b, c run clockwise on a screen whose y
    // grows downwards: (0,0), (8,0), (0,8) gives 64. The differences are widened to 64 bits before
    // they are multiplied.
    return std::int64_t{b.x - a.x} * (cy - a.y) - std::int64_t{b.y - a.y} * (cx - a.x);
}

// Whether the edge a-b is a top or left edge, which owns the pixels whose centres lie on it.
bool TopLeft(Point a, Point b, bool clockwise) {
    // Clockwise, a top edge runs to the right and a left edge runs upwards; the other winding
    // reverses both. Two triangles sharing an edge thus give each pixel on it to one of them,
    // which matters here because a pixel blended twice would show as a seam.
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// n / d rounded down, and its remainder in [0, d).
void Divide(std::int64_t n, std::int64_t d, std::int64_t& quotient, std::int64_t& remainder) {
    // C++ division cuts towards zero, so a negative remainder is moved up: -7 / 3 gives -2 and -1,
    // corrected to -3 and 2. The divisor must be positive.
    quotient = n / d;
    remainder = n % d;
    if (remainder < 0) {
        remainder += d;
        --quotient;
    }
}

// A value stepped along a row: quotient and remainder of numerator / area, the numerator moving by a
// constant each pixel.
struct Stepped {
    // The numerator is value x area + rest, with rest and stepRest both in [0, area). Their sum
    // stays below twice the area, so a single carry is enough: with area 4, rest 2 and stepRest 3
    // give 5, hence value + 1 and rest 1. No pixel needs a division.
    std::int64_t value = 0;
    std::int64_t rest = 0;
    std::int64_t stepValue = 0;
    std::int64_t stepRest = 0;
    void Step(std::int64_t area) {
        value += stepValue;
        rest += stepRest;
        if (rest >= area) {
            rest -= area;
            ++value;
        }
    }
};

// The triangle code applies one modulation to the whole triangle, so corners of differing colours
// are refused, not interpolated.
bool SameColours(const SDL_Vertex* triangle) {
    const SDL_Color c0 = triangle[0].color;
    for (int at = 1; at < 3; ++at) {
        const SDL_Color c = triangle[at].color;
        if (c.r != c0.r || c.g != c0.g || c.b != c0.b || c.a != c0.a) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Returns true when the triangle is dealt with, even if it covers no pixel, and false when SDL
// must draw it. Both false returns come before the first pixel is written, so SDL can still draw
// the whole of it.
bool Draw(SDL_Surface* target, const SDL_Rect& clip, const Texels& texels, const SDL_Vertex* triangle) {
    if (!SameColours(triangle)) {
        return false;
    }
    const SDL_Color c0 = triangle[0].color;
    // The corners as SDL queues them: truncated to whole pixels, then to its fixed point; the texels
    // truncated.
    Point d[3];
    Point s[3];
    for (int at = 0; at < 3; ++at) {
        // The cast drops the fraction before scaling: 10.9 becomes 10, then 20 in fixed point.
        d[at] = {static_cast<int>(triangle[at].position.x) * Fixed,
                 static_cast<int>(triangle[at].position.y) * Fixed};
        s[at] = {static_cast<int>(triangle[at].tex_coord.x * static_cast<float>(texels.width)),
                 static_cast<int>(triangle[at].tex_coord.y * static_cast<float>(texels.height))};
    }
    std::int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) {
        return true;
    }
    // The texels are found up to their largest included: the largest come down by one.
    const int minSx = std::min({s[0].x, s[1].x, s[2].x});
    const int maxSx = std::max({s[0].x, s[1].x, s[2].x});
    const int minSy = std::min({s[0].y, s[1].y, s[2].y});
    const int maxSy = std::max({s[0].y, s[1].y, s[2].y});
    // With texels from 0 to 16 the corners become 0 and 15. When all three share a column or a row
    // it is kept, as lowering it would fetch the neighbouring one.
    for (Point& texel : s) {
        texel.x -= (maxSx > minSx && texel.x == maxSx) ? 1 : 0;
        texel.y -= (maxSy > minSy && texel.y == maxSy) ? 1 : 0;
    }
    // Every texel found lies between the corners' (SDL reads outside the texture otherwise: left to it).
    if (minSx < 0 || minSy < 0 || maxSx - (maxSx > minSx ? 1 : 0) >= texels.width ||
        maxSy - (maxSy > minSy ? 1 : 0) >= texels.height) {
        return false;
    }

    // The bounding box in whole pixels, cut by the surface and the clip.
    const int minX = std::min({d[0].x, d[1].x, d[2].x});
    const int maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y});
    const int maxY = std::max({d[0].y, d[1].y, d[2].y});
    // The right and bottom sides are exclusive: corners at pixels 2 and 6 are 4 and 12 here,
    // giving x = 2 and a width of 4, pixels 2 to 5. The corners are even, so the shifts lose
    // nothing.
    SDL_Rect box{minX >> FixedBits, minY >> FixedBits, (maxX - minX) >> FixedBits,
                 (maxY - minY) >> FixedBits};
    const SDL_Rect surface{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&box, &surface, &box) || !SDL_IntersectRect(&box, &clip, &box)) {
        return true;
    }

    const bool clockwise = area > 0;
    // Area and weights change sign together, so for either winding inside means weights of zero or
    // more, and Divide gets a positive divisor.
    area = clockwise ? area : -area;
    const int sign = clockwise ? 1 : -1;
    // The weights' steps along a row and down a column.
    const std::int64_t stepX[3] = {std::int64_t{sign} * (d[1].y - d[2].y) * Fixed,
                                   std::int64_t{sign} * (d[2].y - d[0].y) * Fixed,
                                   std::int64_t{sign} * (d[0].y - d[1].y) * Fixed};
    // Each weight is the Cross of the edge opposite its corner, which changes by a constant amount
    // per pixel; the factor Fixed is one whole pixel's move.
    const std::int64_t stepY[3] = {std::int64_t{sign} * (d[2].x - d[1].x) * Fixed,
                                   std::int64_t{sign} * (d[0].x - d[2].x) * Fixed,
                                   std::int64_t{sign} * (d[1].x - d[0].x) * Fixed};
    // At the middle of the box's first pixel.
    const std::int64_t px = std::int64_t{box.x} * Fixed + Fixed / 2;
    const std::int64_t py = std::int64_t{box.y} * Fixed + Fixed / 2;
    // The three weights sum to area at any point, so the texel formula below does without the
    // third.
    std::int64_t row[3] = {sign * Cross(d[1], d[2], px, py), sign * Cross(d[2], d[0], px, py),
                           sign * Cross(d[0], d[1], px, py)};
    // Takes a pixel lying exactly on an edge the triangle does not own from 0 to -1, so outside.
    // It enters only the inside test; the texel weights are taken without it.
    const std::int64_t bias[3] = {TopLeft(d[1], d[2], clockwise) ? 0 : -1,
                                  TopLeft(d[2], d[0], clockwise) ? 0 : -1,
                                  TopLeft(d[0], d[1], clockwise) ? 0 : -1};

    // Texel = (w0 (s0 - s2) + w1 (s1 - s2) + s2 area) / area.
    const std::int64_t s20x = s[0].x - s[2].x, s21x = s[1].x - s[2].x;
    const std::int64_t s20y = s[0].y - s[2].y, s21y = s[1].y - s[2].y;
    const std::int64_t baseX = std::int64_t{s[2].x} * area, baseY = std::int64_t{s[2].y} * area;
    Stepped texelX;
    Stepped texelY;
    // These steps are the same for each row; only value and rest are set anew at the start of a
    // row.
    Divide(stepX[0] * s20x + stepX[1] * s21x, area, texelX.stepValue, texelX.stepRest);
    Divide(stepX[0] * s20y + stepX[1] * s21y, area, texelY.stepValue, texelY.stepRest);

    const bool modulateColour = c0.r != 255 || c0.g != 255 || c0.b != 255;
    const bool modulateAlpha = c0.a != 255;
    const std::uint32_t mr = c0.r, mg = c0.g, mb = c0.b, ma = c0.a;
    auto* pixels = static_cast<std::uint8_t*>(target->pixels);
    for (int y = 0; y < box.h; ++y) {
        // The row's pixels inside every edge, x in [first, last]: a row crosses the triangle once.
        std::int64_t first = 0;
        std::int64_t last = box.w - 1;
        for (int at = 0; at < 3; ++at) {
            // Solves start + x stepX >= 0 instead of testing each pixel. A rising weight sets the
            // first x, rounded up: start -5, step 2 gives (5 + 1) / 2 = 3. A falling one sets the
            // last, rounded down: start 5, step -2 gives 2. A falling or constant weight already
            // below zero empties the row, and last then stays at -1.
            const std::int64_t start = row[at] + bias[at];
            if (stepX[at] > 0 && start < 0) {
                first = std::max(first, (-start + stepX[at] - 1) / stepX[at]);
            } else if (stepX[at] < 0) {
                last = start < 0 ? -1 : std::min(last, start / -stepX[at]);
            } else if (start < 0) {
                last = -1;
            }
        }
        if (first <= last) {
            // Divided out exactly at the row's first inside pixel; from there the texel moves by
            // Step alone.
            const std::int64_t w0 = row[0] + first * stepX[0];
            const std::int64_t w1 = row[1] + first * stepX[1];
            Divide(w0 * s20x + w1 * s21x + baseX, area, texelX.value, texelX.rest);
            Divide(w0 * s20y + w1 * s21y + baseY, area, texelY.value, texelY.rest);
            auto* out = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(box.y + y) *
                                                                      target->pitch) +
                        box.x;
            for (std::int64_t x = first; x <= last; ++x) {
                const std::uint32_t texel =
                    texels.words[static_cast<std::ptrdiff_t>(texelY.value) * texels.pitch + texelX.value];
                std::uint32_t a = texel >> 24;
                if (modulateAlpha) {
                    a = a * ma / 255;
                }
                if (a != 0) {
                    std::uint32_t r = (texel >> 16) & 0xFF, g = (texel >> 8) & 0xFF, b = texel & 0xFF;
                    if (modulateColour) {
                        r = r * mr / 255;
                        g = g * mg / 255;
                        b = b * mb / 255;
                    }
                    // Gives what the sums below would for alpha 255, without reading the target.
                    if (a == 255) {
                        out[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
                    } else {
                        // Alpha 128 and red 255 over opaque white: r = 128, keep = 127, so red is
                        // 128 + 127 = 255, and the pixel's alpha stays 255. No channel can pass
                        // 255, so the shifts cannot run into each other.
                        r = r * a / 255;
                        g = g * a / 255;
                        b = b * a / 255;
                        const std::uint32_t under = out[x];
                        const std::uint32_t keep = 255 - a;
                        const std::uint32_t da = a + keep * (under >> 24) / 255;
                        const std::uint32_t dr = r + keep * ((under >> 16) & 0xFF) / 255;
                        const std::uint32_t dg = g + keep * ((under >> 8) & 0xFF) / 255;
                        const std::uint32_t db = b + keep * (under & 0xFF) / 255;
                        out[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
                    }
                }
                // Outside the alpha test, since see-through pixels must move the texel on too.
                texelX.Step(area);
                texelY.Step(area);
            }
        }
        // Done for rows without a pixel inside as well, or the rows after them would be tested
        // with stale weights.
        for (int at = 0; at < 3; ++at) {
            row[at] += stepY[at];
        }
    }
    return true;
}

// surface_ is set only for an ARGB8888 surface at scale 1 and viewport origin 0, because clips and
// corners are used as surface coordinates unconverted. Otherwise Draw and Copy find no surface and
// return false.
OnSurface::OnSurface(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer) {
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        return;
    }
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    if (scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0) {
        surface_ = surface;
    }
}

// Flushes only while queued_ is set, then clears it, so a run of direct draws costs one flush.
void OnSurface::DrawQueued() {
    if (queued_) {
        SDL_RenderFlush(renderer_);
        queued_ = false;
    }
}

// On success the texture stays locked and the caller must unlock it. Format and access are tested
// before the lock, so a refusal leaves nothing locked. The pitch is turned from bytes into 32-bit
// words.
std::uint32_t* LockStreaming(SDL_Texture* texture, Texels& texels) {
    Uint32 format = 0;
    int access = 0;
    void* words = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(texture, &format, &access, &texels.width, &texels.height) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING ||
        SDL_LockTexture(texture, nullptr, &words, &pitch) != 0) {
        return nullptr;
    }
    texels.words = static_cast<const std::uint32_t*>(words);
    texels.pitch = pitch / 4;
    return static_cast<std::uint32_t*>(words);
}

bool OnSurface::Lock(SDL_Texture* texture, Texels& texels) {
    // What SDL has queued is drawn first, whether this texture is drawn here or queued after it.
    DrawQueued();
    return LockStreaming(texture, texels) != nullptr;
}

bool OnSurface::Draw(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& clip,
                     const SDL_Vertex* vertices, const int* indices, std::size_t indexCount) {
    if (surface_ == nullptr || texture == nullptr || blend != SDL_BLENDMODE_BLEND || indexCount != 3 ||
        clip.w <= 0 || clip.h <= 0) {
        return false;
    }
    const SDL_Vertex triangle[3] = {vertices[indices[0]], vertices[indices[1]], vertices[indices[2]]};
    Texels texels;
    // The colours come first, so a triangle sure to be refused costs neither a flush nor a lock.
    if (!SameColours(triangle) || !Lock(texture, texels)) {
        return false;
    }
    const bool drawn = BlendedTriangles::Draw(surface_, clip, texels, triangle);
    SDL_UnlockTexture(texture);
    return drawn;
}

bool OnSurface::Copy(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& clip, const SDL_Rect& source,
                     const SDL_Rect& target, int flip, SDL_Color modulation, const SDL_Color* flat) {
    // An unblended copy is taken only when unmodulated, since BlendedCopies::Draw copies it byte
    // for byte.
    const bool copied = blend == SDL_BLENDMODE_NONE && White(modulation);
    if (surface_ == nullptr || texture == nullptr || (blend != SDL_BLENDMODE_BLEND && !copied) || flip != 0 ||
        clip.w <= 0 || clip.h <= 0 || !BlendedCopies::AgreesWithSdl()) {
        return false;
    }
    // A change of size goes to ScaledCopies, and only for textures set to linear filtering; with
    // nearest filtering the copy is left to SDL.
    if (source.w != target.w || source.h != target.h) {
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        Texels texels;
        if (SDL_GetTextureScaleMode(texture, &mode) != 0 || mode != SDL_ScaleModeLinear ||
            !ScaledCopies::AgreesWithSdl() || !Lock(texture, texels)) {
            return false;
        }
        const bool drawn = ScaledCopies::Draw(surface_, clip, texels, source, target, modulation, blend);
        SDL_UnlockTexture(texture);
        return drawn;
    }
    // The flat route relies on the caller's word that the source's texels all have this colour,
    // and neither locks nor reads the texture. It refuses the same textures and sources outside
    // them as the route below does.
    if (flat != nullptr && blend == SDL_BLENDMODE_BLEND) {
        Uint32 format = 0;
        int access = 0;
        int width = 0;
        int height = 0;
        if (SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 ||
            format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING || source.x < 0 ||
            source.y < 0 || source.x + source.w > width || source.y + source.h > height) {
            return false;
        }
        // There is no Lock on this route to do it, and what SDL has queued must lie beneath this
        // copy.
        DrawQueued();
        // Packed as an ARGB8888 texel: alpha 0x8C, red 0x3A, green 0x7F, blue 0xD2 make
        // 0x8C3A7FD2. The modulation is not yet in it; DrawFlat applies that.
        const std::uint32_t texel = (std::uint32_t{flat->a} << 24) | (std::uint32_t{flat->r} << 16) |
                                    (std::uint32_t{flat->g} << 8) | flat->b;
        BlendedCopies::DrawFlat(surface_, clip, texel, target, modulation);
        return true;
    }
    Texels texels;
    if (!Lock(texture, texels)) {
        return false;
    }
    // The size is known only once the texture is locked, so this refusal has to unlock it first.
    if (source.x < 0 || source.y < 0 || source.x + source.w > texels.width ||
        source.y + source.h > texels.height) {
        SDL_UnlockTexture(texture);
        return false;
    }
    BlendedCopies::Draw(surface_, clip, texels, source, target.x, target.y, modulation, blend);
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace Tovak::Engine::BlendedTriangles
