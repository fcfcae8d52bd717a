/*
 * Collects flat shapes on a square of 100 units and turns them into a sprite by measuring the
 * signed distance from each nearby pixel to a shape's edge. The adding methods append to one list,
 * whose order is the painting order. Draw hashes that list into a cache key and hands a copy to a
 * deferred texture, whose callback reads kept pixels or paints them with Bounds and Distance. The
 * slots of a shape's values differ by kind, so the adding methods, Add, Distance and Bounds have
 * to agree on them.
 */
#include "framework/assets/DrawnFigure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/render/DrawnSpriteCache.h"

namespace Tovak::Framework {

namespace {

// The side of the drawing square. Draw divides the pixel size by it, so a size of 200 gives a
// scale of 2 pixels to a unit.
constexpr float Units = 100;
constexpr float DegreesToRadians = 3.14159265f / 180;

// The point moved into a frame centred on (x, y) and turned back by the angle.
std::pair<float, float> Local(float px, float py, float x, float y, float turn) {
    // Turning the point back lets Distance treat an ellipse or a box as upright. With y running
    // down, a turn of 90 degrees takes the offset (0, 10), straight below the centre, to (10, 0)
    // on the shape's own x axis.
    const float dx = px - x;
    const float dy = py - y;
    if (turn == 0) {
        return {dx, dy};
    }
    const float c = std::cos(turn * DegreesToRadians);
    const float s = std::sin(turn * DegreesToRadians);
    return {dx * c + dy * s, -dx * s + dy * c};
}

// Changes with how shapes are painted, so that pictures kept on disk by another painting are never read.
constexpr std::uint64_t PainterRevision = 1;

}  // namespace

DrawnFigure& DrawnFigure::Ellipse(Engine::Color color, Point centre, float radiusX, float radiusY,
                                  float turn) {
    shapes_.push_back({Kind::Ellipse, color, {centre.first, centre.second, radiusX, radiusY, turn}, {}});
    return *this;
}

DrawnFigure& DrawnFigure::Box(Engine::Color color, Point centre, float halfWidth, float halfHeight,
                              float radius, float turn) {
    // The radius is held to the shorter half side, since Distance subtracts it from both: half
    // sides 30 and 10 with a radius of 20 keep 10, which rounds the short ends fully.
    shapes_.push_back({Kind::Box,
                       color,
                       {centre.first, centre.second, halfWidth, halfHeight,
                        std::min({radius, halfWidth, halfHeight}), turn},
                       {}});
    return *this;
}

DrawnFigure& DrawnFigure::Line(Engine::Color color, Point from, Point to, float width) {
    shapes_.push_back({Kind::Line, color, {from.first, from.second, to.first, to.second, width}, {}});
    return *this;
}

DrawnFigure& DrawnFigure::Polygon(Engine::Color color, std::vector<Point> corners) {
    // Fewer than three corners enclose nothing, so such a call leaves the figure unchanged. The
    // closing edge is implied; the first corner need not be repeated.
    if (corners.size() >= 3) {
        shapes_.push_back({Kind::Polygon, color, {}, std::move(corners)});
    }
    return *this;
}

DrawnFigure& DrawnFigure::Ring(Engine::Color color, Point centre, float radius, float width) {
    shapes_.push_back({Kind::Ring, color, {centre.first, centre.second, radius, width}, {}});
    return *this;
}

DrawnFigure& DrawnFigure::Add(const DrawnFigure& other, float scale, Point offset) {
    // Scales about the middle at 50, then moves: with a scale of 0.5 and an offset of 10, an x of
    // 90 becomes 50 + 40 * 0.5 + 10 = 80.
    const auto atX = [&](float value) { return Units / 2 + (value - Units / 2) * scale + offset.first; };
    const auto atY = [&](float value) { return Units / 2 + (value - Units / 2) * scale + offset.second; };
    for (Shape shape : other.shapes_) {
        float* v = shape.values;
        switch (shape.kind) {
            case Kind::Ellipse:
            case Kind::Box:
            case Kind::Ring:
                // Slots 2 and 3 are an ellipse's radii, a box's half sides, or a ring's radius and
                // width. A box also scales its corner radius in slot 4.
                v[0] = atX(v[0]);
                v[1] = atY(v[1]);
                // The sizes after the centre; an ellipse's and a box's turn stays.
                for (int i = 2; i < (shape.kind == Kind::Box ? 5 : 4); ++i) {
                    v[i] *= scale;
                }
                break;
            case Kind::Line:
                v[0] = atX(v[0]);
                v[1] = atY(v[1]);
                v[2] = atX(v[2]);
                v[3] = atY(v[3]);
                v[4] *= scale;
                break;
            case Kind::Polygon:
                for (Point& corner : shape.corners) {
                    corner = {atX(corner.first), atY(corner.second)};
                }
                break;
        }
        shapes_.push_back(std::move(shape));
    }
    return *this;
}

// The alpha is replaced along with the rest of the colour, and the shapes stay separate, so with a
// translucent colour the places where they overlap come out denser.
DrawnFigure DrawnFigure::Silhouette(Engine::Color color) const {
    DrawnFigure shadow = *this;
    for (Shape& shape : shadow.shapes_) {
        shape.color = color;
    }
    return shadow;
}

// The distance in units from the point to the shape's edge, negative inside. Draw turns it into
// the coverage of a pixel.
float DrawnFigure::Distance(const Shape& shape, float x, float y) {
    const float* v = shape.values;
    switch (shape.kind) {
        case Kind::Ellipse: {
            const auto [lx, ly] = Local(x, y, v[0], v[1], v[4]);
            if (v[2] == v[3]) {
                return std::hypot(lx, ly) - v[2];
            }
            // A close estimate of the distance to an ellipse's edge, exact on its axes.
            const float k0 = std::hypot(lx / v[2], ly / v[3]);
            // With radii 20 and 10 and a point 30 to the right, k0 is 1.5 and k1 is 0.075, which
            // gives 1.5 * 0.5 / 0.075 = 10. At the centre k1 is 0, so the shorter radius is given
            // instead of dividing.
            const float k1 = std::hypot(lx / (v[2] * v[2]), ly / (v[3] * v[3]));
            return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(v[2], v[3]);
        }
        case Kind::Box: {
            const auto [lx, ly] = Local(x, y, v[0], v[1], v[5]);
            // Measures from an inner box shrunk by the corner radius. Half sides 30 and 10 with
            // radius 4 shrink to 26 and 6, so the point (29, 10) has q = (3, 4) and lies 5 - 4 = 1
            // outside the rounded corner.
            const float qx = std::fabs(lx) - (v[2] - v[4]);
            const float qy = std::fabs(ly) - (v[3] - v[4]);
            if (qx <= 0 || qy <= 0) {
                return std::max(qx, qy) - v[4];
            }
            return std::hypot(qx, qy) - v[4];
        }
        case Kind::Line: {
            const float ex = v[2] - v[0];
            const float ey = v[3] - v[1];
            const float wx = x - v[0];
            const float wy = y - v[1];
            // This is the squared length, which the projection divides by. Clamping t to the ends
            // makes them round, and a stroke of no length becomes a dot as wide as the stroke.
            const float length = ex * ex + ey * ey;
            const float t = length > 0 ? std::clamp((wx * ex + wy * ey) / length, 0.0f, 1.0f) : 0;
            return std::hypot(wx - ex * t, wy - ey * t) - v[4] / 2;
        }
        case Kind::Polygon: {
            // The nearest edge's distance, negative inside by the crossings of a ray to the right.
            const std::vector<Point>& c = shape.corners;
            float nearest = 1e9f;
            bool inside = false;
            // j trails i by one corner and starts at the last, so the closing edge is walked too.
            for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
                const float ex = c[j].first - c[i].first;
                const float ey = c[j].second - c[i].second;
                const float wx = x - c[i].first;
                const float wy = y - c[i].second;
                const float length = ex * ex + ey * ey;
                const float t = length > 0 ? std::clamp((wx * ex + wy * ey) / length, 0.0f, 1.0f) : 0;
                nearest = std::min(nearest, std::hypot(wx - ex * t, wy - ey * t));
                // An edge counts when its ends lie on different sides of the point's height, which
                // also keeps ey from being 0 in the division. An odd number of crossings means
                // inside.
                if ((c[i].second > y) != (c[j].second > y) && x < c[i].first + (y - c[i].second) * ex / ey) {
                    inside = !inside;
                }
            }
            return inside ? -nearest : nearest;
        }
        case Kind::Ring:
            // The radius runs to the middle of the band: radius 20 and width 4 paint from 18 to
            // 22.
            return std::fabs(std::hypot(x - v[0], y - v[1]) - v[2]) - v[3] / 2;
    }
    return 1e9f;
}

// Gives the rectangle Draw visits for a shape. It may be larger than the shape but not smaller, or
// the painting would be cut off.
void DrawnFigure::Bounds(const Shape& shape, float& left, float& top, float& right, float& bottom) {
    const float* v = shape.values;
    float reach = 0;
    switch (shape.kind) {
        case Kind::Ellipse:
            // The longer radius covers every turn of the ellipse, as the half diagonal below
            // covers every turn of a box: half sides 30 and 40 reach 50.
            reach = std::max(v[2], v[3]);
            break;
        case Kind::Box:
            reach = std::hypot(v[2], v[3]);
            break;
        case Kind::Ring:
            reach = v[2] + v[3] / 2;
            break;
        case Kind::Line:
            left = std::min(v[0], v[2]) - v[4] / 2;
            right = std::max(v[0], v[2]) + v[4] / 2;
            top = std::min(v[1], v[3]) - v[4] / 2;
            bottom = std::max(v[1], v[3]) + v[4] / 2;
            return;
        case Kind::Polygon:
            left = top = 1e9f;
            right = bottom = -1e9f;
            for (const auto& [x, y] : shape.corners) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            return;
    }
    left = v[0] - reach;
    right = v[0] + reach;
    top = v[1] - reach;
    bottom = v[1] + reach;
}

std::shared_ptr<Engine::Sprite> DrawnFigure::Draw(const std::string& name, int size) const {
    // FNV-1a over the painting's revision, the size and every shape.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    const auto mix = [&hash](const void* data, std::size_t bytes) {
        for (std::size_t at = 0; at < bytes; ++at) {
            hash = (hash ^ static_cast<const unsigned char*>(data)[at]) * 0x100000001B3ull;
        }
    };
    mix(&PainterRevision, sizeof PainterRevision);
    mix(&size, sizeof size);
    // The fields are mixed one by one because the bytes of a whole Shape would include the
    // vector's pointers, which change between runs. Unused slots of values are zero, so that array
    // can go in whole.
    for (const Shape& shape : shapes_) {
        mix(&shape.kind, sizeof shape.kind);
        mix(&shape.color, sizeof shape.color);
        mix(shape.values, sizeof shape.values);
        for (const Point& corner : shape.corners) {
            mix(&corner.first, sizeof corner.first);
            mix(&corner.second, sizeof corner.second);
        }
    }
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(hash));
    // The callback owns copies of the shapes, the size and the key, so the figure may change or go
    // away before it is painted. The name is part of the key, so equal figures under different
    // names are kept apart.
    auto texture =
        Engine::Texture::CreateDeferred(size, size, name, [shapes = shapes_, size, key = name + "~" + key] {
            if (auto kept = Engine::DrawnSpriteCache::Read(key, size, size)) {
                return std::move(*kept);
            }
            // Straight colours, rows from the top down; each shape laid over what is there by its coverage of
            // each pixel, found from its distance over the pixel's width.
            std::vector<Engine::Color> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size),
                                              Engine::Color::Clear());
            const float scale = static_cast<float>(size) / Units;
            for (const Shape& shape : shapes) {
                float left = 0;
                float top = 0;
                float right = 0;
                float bottom = 0;
                Bounds(shape, left, top, right, bottom);
                // The extra pixel on each side leaves room for the soft edge, which reaches half a
                // pixel past the shape. After the clamping, a shape wholly off the canvas gives an
                // empty loop.
                const int x0 = std::max(0, static_cast<int>(std::floor(left * scale)) - 1);
                const int y0 = std::max(0, static_cast<int>(std::floor(top * scale)) - 1);
                const int x1 = std::min(size - 1, static_cast<int>(std::ceil(right * scale)) + 1);
                const int y1 = std::min(size - 1, static_cast<int>(std::ceil(bottom * scale)) + 1);
                for (int py = y0; py <= y1; ++py) {
                    for (int px = x0; px <= x1; ++px) {
                        const float d = Distance(shape, (static_cast<float>(px) + 0.5f) / scale,
                                                 (static_cast<float>(py) + 0.5f) / scale);
                        // The distance becomes a ramp one pixel wide, with a pixel centre on the
                        // edge half covered. At 200 pixels, a centre 0.1 units outside gives 0.5 -
                        // 0.1 * 2 = 0.3.
                        const float alpha = shape.color.a * std::clamp(0.5f - d * scale, 0.0f, 1.0f);
                        if (alpha <= 0) {
                            continue;
                        }
                        Engine::Color& under = pixels[static_cast<std::size_t>(py * size + px)];
                        // As alpha is above 0 here, out is too, and over can divide by it. Half
                        // covered white gives grey 0.5 at alpha 1 on opaque black, but stays white
                        // at alpha 0.5 on a clear pixel.
                        const float out = alpha + under.a * (1 - alpha);
                        const auto over = [&](float top, float below) {
                            return (top * alpha + below * under.a * (1 - alpha)) / out;
                        };
                        under = {over(shape.color.r, under.r), over(shape.color.g, under.g),
                                 over(shape.color.b, under.b), out};
                    }
                }
            }
            std::vector<std::uint8_t> rgba(pixels.size() * 4);
            const auto byte = [](float channel) {
                // Adding a half before the cut rounds to the nearest: 0.5 becomes 127.5 + 0.5 =
                // 128.
                return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
            };
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                rgba[i * 4] = byte(pixels[i].r);
                rgba[i * 4 + 1] = byte(pixels[i].g);
                rgba[i * 4 + 2] = byte(pixels[i].b);
                rgba[i * 4 + 3] = byte(pixels[i].a);
            }
            Engine::DrawnSpriteCache::Write(key, size, size, rgba);
            return rgba;
        });
    const float side = static_cast<float>(size);
    return Engine::Sprite::Create(texture, {0, 0, side, side}, {0.5f, 0.5f},
                                  Engine::Sprite::DefaultPixelsPerUnit, {}, name);
}

}  // namespace Tovak::Framework
