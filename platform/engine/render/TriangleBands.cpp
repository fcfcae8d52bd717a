/*
 * Narrows the drawing of textured triangles to the parts of the screen where visible texels can
 * land. VisibleRows::Of reduces a picture's alpha to column spans, which VisibleRowsCache keeps by
 * version; Append carries those spans to the screen through each triangle's own texel map and
 * gathers them into bands of rows. Columns measures both the spans' quads and the triangle itself,
 * and a band is drawn where the two overlap. Estimates are widened at each stage, because a band
 * too wide only costs time while one too narrow would cut off pixels.
 */
#include "platform/engine/render/TriangleBands.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/graphics/Texture.h"

namespace Tovak::Engine {
namespace {

// Pixels beyond the exact edges kept in a band: SDL rounds corners to whole pixels before it fills.
constexpr int Margin = 2;
// Texels around the visible ones: SDL rounds the corners' texels too.
constexpr float TexelMargin = 2;

// Screen = origin + x * dx + y * dy, for texel (x, y).
struct Affine {
    // The screen point of texel (0, 0), which may lie outside the triangle. dx and dy are the
    // screen steps for one texel to the right and one down.
    SDL_FPoint origin;
    SDL_FPoint dx;
    SDL_FPoint dy;
    SDL_FPoint At(float x, float y) const {
        return {origin.x + x * dx.x + y * dy.x, origin.y + x * dx.y + y * dy.y};
    }
};

}  // namespace

// Scans each row inwards from both ends for alpha other than 0 and merges the rows of a group into
// one span, so gaps inside a span count as visible.
VisibleRows VisibleRows::Of(const std::uint8_t* rgba, int width, int height) {
    VisibleRows rows;
    rows.width = width;
    rows.height = height;
    // Rounds up, so 10 rows make 3 groups, the last covering 2 rows.
    rows.groups.resize(static_cast<std::size_t>((height + Group - 1) / Group));
    for (int y = 0; y < height; ++y) {
        Span& span = rows.groups[static_cast<std::size_t>(y / Group)];
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        int first = 0;
        while (first < width && row[static_cast<std::size_t>(first) * 4 + 3] == 0) {
            ++first;
        }
        // A blank row adds nothing; a group of blank rows keeps last at -1, below first, which
        // marks it empty.
        if (first == width) {
            continue;
        }
        int last = width - 1;
        // Needs no bound, since the scan from the left has already found a visible texel.
        while (row[static_cast<std::size_t>(last) * 4 + 3] == 0) {
            --last;
        }
        // An empty span's first is 0 and would win the minimum, so the first visible row replaces
        // it. This has to read last before the next line changes it. Rows showing 5 to 9 and 3 to
        // 7 give 3 to 9.
        span.first = span.last < span.first ? first : std::min(span.first, first);
        span.last = std::max(span.last, last);
    }
    return rows;
}

// Finds entries by version alone, so it relies on different pictures having different versions.
// The pointer returned stays good while other entries are added, until a later sweep erases its
// own.
const VisibleRows* VisibleRowsCache::Get(const Texture& texture) {
    if (!texture.HoldsPixels() || texture.IsDestroyed() || texture.Width() <= 0 || texture.Height() <= 0) {
        return nullptr;
    }
    ++uses_;
    const auto found = byVersion_.find(texture.Version());
    if (found != byVersion_.end()) {
        found->second.used = uses_;
        return &found->second.rows;
    }
    // Now and then, the pictures not drawn turned lately go.
    constexpr std::size_t Kept = 256;
    // Age is counted in calls, not frames. At most 256 entries can have been used within the last
    // 256 calls, so the map holds no more than 257 after the insertion below.
    if (byVersion_.size() >= Kept) {
        std::erase_if(byVersion_, [this](const auto& entry) { return uses_ - entry.second.used > Kept; });
    }
    Entry& entry = byVersion_[texture.Version()];
    entry.rows = VisibleRows::Of(texture.Pixels().data(), texture.Width(), texture.Height());
    entry.used = uses_;
    return &entry.rows;
}

namespace TriangleBands {

// Within a strip of rows, a convex polygon is widest at a corner inside the strip or where an edge
// crosses its border, so only those points are gathered. The points must follow the outline, as
// neighbours are taken as edges.
SDL_Rect Columns(const SDL_FPoint* points, int count, int top, int bottom) {
    const float above = static_cast<float>(top - Margin);
    const float below = static_cast<float>(bottom + Margin);
    float left = 0;
    float right = 0;
    bool any = false;
    const auto take = [&](float x) {
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x) : x;
        any = true;
    };
    for (int at = 0; at < count; ++at) {
        const SDL_FPoint p = points[at];
        const SDL_FPoint q = points[(at + 1) % count];
        if (p.y >= above && p.y <= below) {
            take(p.x);
        }
        // Where the edge crosses the band's top and bottom lines.
        for (const float line : {above, below}) {
            // Strict comparisons suffice, since a corner lying on a line was taken above, and they
            // keep level edges out of the division. For the band 10 to 20 the lines are 8 and 22:
            // an edge from (0, 0) to (40, 40) gives x 8 and 22, widened below to 6 and 24.
            if ((p.y < line && q.y > line) || (p.y > line && q.y < line)) {
                take(p.x + (q.x - p.x) * (line - p.y) / (q.y - p.y));
            }
        }
    }
    if (!any) {
        return {0, top, 0, bottom - top};
    }
    const int x0 = static_cast<int>(std::floor(left)) - Margin;
    const int x1 = static_cast<int>(std::ceil(right)) + Margin;
    return {x0, top, x1 - x0, bottom - top};
}

// Works on one triangle at a time: finds its map from texels to screen, collects the visible
// columns of each band, then appends the whole triangle once per band that shows something.
// Indices left over after the last full three are ignored.
void Append(DrawList& list, const SDL_Rect& clip, SDL_Texture* texture, int textureWidth, int textureHeight,
            const VisibleRows& visible, const SDL_Vertex* vertices, const int* indices, int indexCount) {
    static constexpr int Corners[3] = {0, 1, 2};
    std::vector<SDL_Rect> bands;
    for (int first = 0; first + 3 <= indexCount; first += 3) {
        const SDL_Vertex triangle[3] = {vertices[indices[first]], vertices[indices[first + 1]],
                                        vertices[indices[first + 2]]};
        const SDL_FPoint corners[3] = {triangle[0].position, triangle[1].position, triangle[2].position};
        // The texels at the corners, and the screen's map from texels.
        float tx[3];
        float ty[3];
        for (int at = 0; at < 3; ++at) {
            tx[at] = triangle[at].tex_coord.x * static_cast<float>(textureWidth);
            ty[at] = triangle[at].tex_coord.y * static_cast<float>(textureHeight);
        }
        const float ux = tx[1] - tx[0], uy = ty[1] - ty[0], vx = tx[2] - tx[0], vy = ty[2] - ty[0];
        const float det = ux * vy - vx * uy;
        // The corners' texels lie on a line or at one point, so the map below cannot be worked
        // out; the triangle is drawn whole under the clip.
        if (std::fabs(det) < 1e-6f) {
            list.Geometry(clip, texture, triangle, 3, Corners, 3);
            continue;
        }
        // Corners at texels (0, 0), (64, 0) and (0, 64), drawn at (100, 100), (100, 228) and (-28,
        // 100), give det 4096, dx (0, 2) and dy (-2, 0): a quarter turn at twice the size.
        const SDL_FPoint p1{corners[1].x - corners[0].x, corners[1].y - corners[0].y};
        const SDL_FPoint p2{corners[2].x - corners[0].x, corners[2].y - corners[0].y};
        // Screen offsets per texel along x and y: [p1 p2] * inverse([u v]).
        const SDL_FPoint dx{(p1.x * vy - p2.x * uy) / det, (p1.y * vy - p2.y * uy) / det};
        const SDL_FPoint dy{(p2.x * ux - p1.x * vx) / det, (p2.y * ux - p1.y * vx) / det};
        const Affine map{
            {corners[0].x - tx[0] * dx.x - ty[0] * dy.x, corners[0].y - tx[0] * dx.y - ty[0] * dy.y}, dx, dy};

        const int top = std::max(
            clip.y,
            static_cast<int>(std::floor(std::min({corners[0].y, corners[1].y, corners[2].y}))) - Margin);
        const int bottom = std::min(
            clip.y + clip.h,
            static_cast<int>(std::ceil(std::max({corners[0].y, corners[1].y, corners[2].y}))) + Margin);
        if (top >= bottom) {
            continue;
        }
        // Rounds up, so 40 rows make 3 bands, the last of 8 rows. Width 0 marks a band that
        // nothing has reached yet.
        bands.assign(static_cast<std::size_t>((bottom - top + Rows - 1) / Rows), SDL_Rect{0, 0, 0, 0});
        // Each group's visible columns, as a quad on the screen, widens the bands it crosses.
        const float textureTop = std::min({ty[0], ty[1], ty[2]}) - TexelMargin;
        const float textureBottom = std::max({ty[0], ty[1], ty[2]}) + TexelMargin;
        for (std::size_t group = 0; group < visible.groups.size(); ++group) {
            const VisibleRows::Span span = visible.groups[group];
            const float y0 = static_cast<float>(group) * VisibleRows::Group - TexelMargin;
            const float y1 = static_cast<float>(group + 1) * VisibleRows::Group + TexelMargin;
            if (span.last < span.first || y1 < textureTop || y0 > textureBottom) {
                continue;
            }
            // A span of 10 to 20 reaches from 8 to 24: the last texel ends at 21, the padding at
            // 22, and the margin adds 2.
            const float x0 = static_cast<float>(span.first) - TexelMargin;
            // The padding's column repeats the last.
            const float x1 = static_cast<float>(span.last) + 2 + TexelMargin;
            // The corners go round the outline, as Columns needs; the map is affine, so the quad
            // is a parallelogram and convex.
            const SDL_FPoint quad[4] = {map.At(x0, y0), map.At(x1, y0), map.At(x1, y1), map.At(x0, y1)};
            const float quadTop = std::min({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
            const float quadBottom = std::max({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
            // With top 100, a quad from 130.5 to 150.2 touches bands 28 / 16 = 1 to 53 / 16 = 3.
            // The limits keep the index inside bands when the quad reaches past either end.
            const int firstBand = std::max(0, (static_cast<int>(std::floor(quadTop)) - Margin - top) / Rows);
            const int lastBand = std::min(static_cast<int>(bands.size()) - 1,
                                          (static_cast<int>(std::ceil(quadBottom)) + Margin - top) / Rows);
            for (int band = firstBand; band <= lastBand; ++band) {
                const int rowTop = top + band * Rows;
                const SDL_Rect columns = Columns(quad, 4, rowTop, std::min(rowTop + Rows, bottom));
                if (columns.w <= 0) {
                    continue;
                }
                SDL_Rect& into = bands[static_cast<std::size_t>(band)];
                if (into.w <= 0) {
                    into = columns;
                } else {
                    // Taken before into.x moves, because the old right edge depends on it. A band
                    // keeps a single stretch of columns, so a gap between two groups is drawn over
                    // as well.
                    const int right = std::max(into.x + into.w, columns.x + columns.w);
                    into.x = std::min(into.x, columns.x);
                    into.w = right - into.x;
                }
            }
        }
        for (std::size_t band = 0; band < bands.size(); ++band) {
            if (bands[band].w <= 0) {
                continue;
            }
            const int rowTop = top + static_cast<int>(band) * Rows;
            const int rowBottom = std::min(rowTop + Rows, bottom);
            // The quads span whole texel rows and can reach past the triangle, so its own columns
            // limit them. The clip is applied here for its columns; its rows already bound top and
            // bottom.
            const SDL_Rect own = DrawList::Intersect(Columns(corners, 3, rowTop, rowBottom), clip);
            const SDL_Rect shown =
                DrawList::Intersect(own, {bands[band].x, rowTop, bands[band].w, rowBottom - rowTop});
            if (shown.w > 0 && shown.h > 0) {
                // The corners are passed unchanged and only the clip differs. Bands share no rows,
                // so a triangle does not blend a pixel twice.
                list.Geometry(shown, texture, triangle, 3, Corners, 3);
            }
        }
    }
}

}  // namespace TriangleBands
}  // namespace Tovak::Engine
