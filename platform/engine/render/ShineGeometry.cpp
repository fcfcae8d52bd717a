/*
 * Cuts a mesh's triangles into thin slabs along a band and appends them as coloured SDL vertices
 * and indices. Append measures the corners along the band, limits the band to the mesh's extent,
 * divides that into cuts and takes from each triangle the piece between two neighbouring cuts.
 * Positions and texture coordinates of new corners are interpolated, while their alpha is worked
 * out from the band again.
 */
#include "platform/engine/render/ShineGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/graphics/ShineBand.h"

namespace Tovak::Engine {

namespace {

// A point of a triangle being cut: where it lies on the target and in the texture, and along the band.
struct Point {
    SDL_FPoint position;
    Vector2 uv;
    float along;
};

Point Between(const Point& a, const Point& b, float t) {
    return {
        {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
        a.uv + (b.uv - a.uv) * t,
        a.along + (b.along - a.along) * t};
}

// The part of the polygon where keep(along) is at least 0 (Sutherland-Hodgman against one cut).
template <class Keep>
void Cut(const std::vector<Point>& polygon, std::vector<Point>& out, Keep keep) {
    // Clearing first lets the caller reuse its vectors, but out must not be the polygon itself.
    out.clear();
    for (std::size_t at = 0; at < polygon.size(); ++at) {
        const Point& a = polygon[at];
        const Point& b = polygon[(at + 1) % polygon.size()];
        const float da = keep(a.along);
        const float db = keep(b.along);
        if (da >= 0) {
            out.push_back(a);
        }
        // The edge crosses the cut, so da and db differ and the division holds: da = 1 and db = -3
        // put the new point a quarter of the way from a to b.
        if ((da >= 0) != (db >= 0)) {
            out.push_back(Between(a, b, da / (da - db)));
        }
    }
}

Uint8 Byte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

void ShineGeometry::Append(const ShineBand& band, const std::vector<Corner>& corners,
                           const std::vector<std::uint32_t>& triangles, float alpha,
                           std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    const float peak = band.color.a * alpha;
    // Written as a negation so that a NaN peak returns as well.
    if (corners.empty() || !(peak > 0)) {
        return;
    }
    std::vector<Point> points;
    points.reserve(corners.size());
    float lowest = 0, highest = 0;
    for (const Corner& corner : corners) {
        const float along = band.Along(corner.place.x, corner.place.y);
        lowest = points.empty() ? along : std::min(lowest, along);
        highest = points.empty() ? along : std::max(highest, along);
        points.push_back({corner.position, corner.uv, along});
    }
    // The band runs from the tail behind the centre to the head before it, negative lengths
    // counting as 0. With centre 0.5, tail 0.25 and head 0.125 it covers 0.25 to 0.625; a mesh
    // that ends at 0.5 shortens that to 0.25 to 0.5.
    const float centre = band.origin + band.offset;
    const float from = std::max(lowest, centre - std::max(band.tailLength, 0.0f));
    const float to = std::min(highest, centre + std::max(band.headLength, 0.0f));
    if (!(to > from) || !std::isfinite(from) || !std::isfinite(to)) {
        return;
    }
    std::vector<float> cuts;
    cuts.reserve(Slabs + 2);
    for (int at = 0; at <= Slabs; ++at) {
        cuts.push_back(from + (to - from) * static_cast<float>(at) / Slabs);
    }
    // Puts corners exactly at the centre, so its strength is not lost between two even cuts. If
    // the centre equals an even cut (0.5 between 0 and 1 is cut 24 of 48), the slab of no width is
    // skipped below.
    if (centre > from && centre < to) {
        cuts.push_back(centre);
        std::sort(cuts.begin(), cuts.end());
    }

    const SDL_Color rgb{Byte(band.color.r), Byte(band.color.g), Byte(band.color.b), 0};
    std::vector<Point> triangle, above, slab;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        // An index past the corners drops its own triangle; the rest of the mesh is still drawn.
        if (triangles[first] >= points.size() || triangles[first + 1] >= points.size() ||
            triangles[first + 2] >= points.size()) {
            continue;
        }
        triangle = {points[triangles[first]], points[triangles[first + 1]], points[triangles[first + 2]]};
        const float low = std::min({triangle[0].along, triangle[1].along, triangle[2].along});
        const float high = std::max({triangle[0].along, triangle[1].along, triangle[2].along});
        for (std::size_t at = 0; at + 1 < cuts.size(); ++at) {
            const float start = cuts[at], end = cuts[at + 1];
            if (!(end > start) || end < low || start > high) {
                continue;
            }
            // The first cut keeps what lies from start on, the second what of that lies up to end.
            // Each can add a corner, so a triangle's slab may have more than three.
            Cut(triangle, above, [start](float along) { return along - start; });
            Cut(above, slab, [end](float along) { return end - along; });
            if (slab.size() < 3) {
                continue;
            }
            // The vectors may already hold other vertices, so indices count from here. The piece
            // is convex and can be drawn as a fan: four corners at base 10 give 10, 11, 12 and 10,
            // 12, 13.
            const int base = static_cast<int>(vertices.size());
            for (const Point& point : slab) {
                SDL_Vertex vertex{};
                vertex.position = point.position;
                vertex.tex_coord = {std::clamp(point.uv.x, 0.0f, 1.0f),
                                    std::clamp(1 - point.uv.y, 0.0f, 1.0f)};
                vertex.color = rgb;
                vertex.color.a = Byte(peak * band.StrengthAt(point.along));
                vertices.push_back(vertex);
            }
            for (int corner = 1; corner + 1 < static_cast<int>(slab.size()); ++corner) {
                indices.insert(indices.end(), {base, base + corner, base + corner + 1});
            }
        }
    }
}

}  // namespace Tovak::Engine
