/*
 * Turns a target rectangle and a rectangle of texture coordinates into quads and fans appended to
 * a mesh. Sliced and tiled shapes cut both axes at the borders into a grid of three by three
 * parts, and tiling then repeats the middle parts. Filled shapes cut the target down to a strip or
 * to a sector around a point, and take the texture coordinates at the same fractions. Nothing is
 * kept between calls, and what the mesh already holds is left for the caller to manage.
 */
#include "platform/engine/graphics/SpriteGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/math/Mathf.h"

namespace Tovak::Engine::SpriteGeometry {

namespace {

// At most this many tiles; a finer tiling is coarsened to it.
constexpr float MaxTiles = 10000;

// The value's place in [from, from + length], mapped onto [toFrom, toFrom + toLength].
float Map(float value, float from, float length, float toFrom, float toLength) {
    // A target without extent would divide by zero, so each value then maps to the start.
    return length == 0 ? toFrom : toFrom + (value - from) / length * toLength;
}

Vector2 MapPoint(Vector2 point, const Rect& target, const Rect& uv) {
    return {Map(point.x, target.x, target.width, uv.x, uv.width),
            Map(point.y, target.y, target.height, uv.y, uv.height)};
}

// The part of the whole rectangle, mapped onto another rectangle at the same fractions.
Rect MapRect(const Rect& part, const Rect& whole, const Rect& to) {
    const Vector2 min = MapPoint({part.XMin(), part.YMin()}, whole, to);
    const Vector2 max = MapPoint({part.XMax(), part.YMax()}, whole, to);
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

// The four cut lines of one axis, in target units and in texture fractions. Part i lies between
// entries i and i + 1: 0 is the low border, 1 the middle, 2 the high border.
struct Cuts {
    float position[4];
    float uv[4];
};

Cuts CutsAlong(float start, float length, float low, float high, float uvStart, float uvLength, float uvLow,
               float uvHigh) {
    // A start of 0, length 10, low 2 and high 3 give the positions 0, 2, 7 and 10. The borders
    // must already fit the length, or the two inner cuts would cross.
    return {{start, start + low, start + length - high, start + length},
            {uvStart, uvStart + uvLow, uvStart + uvLength - uvHigh, uvStart + uvLength}};
}

// Repeats the part [from, to] of one axis in steps of tile; each piece and its share of [uvFrom, uvTo].
template <class Emit>
void Repeat(float from, float to, float tile, float uvFrom, float uvTo, const Emit& emit) {
    // A tile of zero asks for one stretched piece; in the loop below it would never advance.
    if (tile <= 0 || to <= from) {
        emit(from, to, uvFrom, uvTo);
        return;
    }
    // The small slack keeps rounding errors from adding a sliver after the last tile. From 0 to 10
    // with tile 4 the pieces are 0-4, 4-8 and 8-10, and the last one takes only the first half of
    // the texture range.
    for (float at = from; at < to - 1e-4f * tile; at += tile) {
        const float end = std::min(at + tile, to);
        emit(at, end, uvFrom, uvFrom + (uvTo - uvFrom) * (end - at) / tile);
    }
}

// Where a ray from a point inside the rectangle (or on its edge) leaves it.
Vector2 Exit(const Rect& rect, Vector2 from, Vector2 direction) {
    // Takes the nearest of the sides lying ahead. A direction nearly parallel to an axis skips the
    // sides it would hardly approach, which avoids dividing by almost zero. From the centre (5, 5)
    // of a 10 x 10 rectangle at the origin, direction (1, 0) travels 5 and leaves at (10, 5).
    float distance = std::numeric_limits<float>::max();
    if (direction.x > 1e-6f) {
        distance = std::min(distance, (rect.XMax() - from.x) / direction.x);
    } else if (direction.x < -1e-6f) {
        distance = std::min(distance, (rect.XMin() - from.x) / direction.x);
    }
    if (direction.y > 1e-6f) {
        distance = std::min(distance, (rect.YMax() - from.y) / direction.y);
    } else if (direction.y < -1e-6f) {
        distance = std::min(distance, (rect.YMin() - from.y) / direction.y);
    }
    // Rounding on an edge can make the distance slightly negative; the point then stays where it
    // is.
    return from + direction * std::max(distance, 0.0f);
}

// The sector of the rectangle seen from centre between the start angle and start + sweep (radians,
// counter-clockwise positive), as a fan.
void AddSector(Mesh2D& mesh, const Rect& target, const Rect& uv, Vector2 centre, float start, float sweep) {
    auto vertex = [&](Vector2 point) { return Vertex2D{point, MapPoint(point, target, uv)}; };
    auto along = [](float angle) { return Vector2(std::cos(angle), std::sin(angle)); };
    // The fan runs from the centre to the edge point of the start ray, through the corners swept
    // over, to the edge point of the end ray. Without the corners the outline would cut straight
    // across them.
    std::vector<Vertex2D> fan{vertex(centre), vertex(Exit(target, centre, along(start)))};
    struct Corner {
        float offset;
        Vector2 point;
    };
    std::vector<Corner> corners;
    const float direction = sweep < 0 ? -1.0f : 1.0f;
    for (const Vector2 corner :
         {Vector2(target.XMin(), target.YMin()), Vector2(target.XMin(), target.YMax()),
          Vector2(target.XMax(), target.YMax()), Vector2(target.XMax(), target.YMin())}) {
        const Vector2 offset = corner - centre;
        // For a quarter fill the centre is itself a corner and has no angle of its own.
        if (offset.SqrMagnitude() < 1e-10f) {
            continue;
        }
        const float angle = std::atan2(offset.y, offset.x);
        // How far the sweep turns before it reaches the corner, whichever way it goes. Starting at
        // 90 degrees clockwise, a corner at 45 degrees gives (45 - 90) * -1 = 45.
        const float turned = Mathf::Repeat((angle - start) * direction, 2 * Mathf::PI);
        // A corner on the start or end ray is already covered by that ray's edge point, so the
        // margins keep it from being added twice.
        if (turned > 1e-5f && turned < std::fabs(sweep) - 1e-5f) {
            corners.push_back({turned, corner});
        }
    }
    // The corners were visited in a fixed order; the fan needs them in the order of the sweep, or
    // its triangles would overlap.
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.offset < b.offset; });
    for (const Corner& corner : corners) {
        fan.push_back(vertex(corner.point));
    }
    fan.push_back(vertex(Exit(target, centre, along(start + sweep))));
    mesh.AddFan(fan);
}

}  // namespace

// Only shrinks: borders of 6 and 6 over a width of 8 are scaled by 8 / 12 to 4 and 4. The absolute
// size lets a negative extent be measured too.
Vector4 AdjustedBorder(Vector4 border, Vector2 size) {
    const float horizontal = border.x + border.z;
    if (horizontal > 0 && std::fabs(size.x) < horizontal) {
        const float ratio = std::fabs(size.x) / horizontal;
        border.x *= ratio;
        border.z *= ratio;
    }
    const float vertical = border.y + border.w;
    if (vertical > 0 && std::fabs(size.y) < vertical) {
        const float ratio = std::fabs(size.y) / vertical;
        border.y *= ratio;
        border.w *= ratio;
    }
    return border;
}

Vector4 FilledBorder(Vector4 border, Vector2 size, Vector2 uvSize, Vector4 uvBorder) {
    border = AdjustedBorder(border, size);
    // A picture whose borders meet along an axis has no middle to stretch there: drawn over a wider target,
    // the middle would take no texels and leave a gap, so the borders grow in proportion to fill it.
    const auto fill = [](float& low, float& high, float length, float uvLow, float uvHigh, float uvLength) {
        const float sum = low + high;
        // The tolerance accepts borders that meet except for rounding in the texture fractions.
        const bool noMiddle = uvLow + uvHigh >= std::fabs(uvLength) * (1 - 1e-5f);
        // With borders 4 and 4, each covering half the picture, a target 20 long gives a ratio of
        // 2.5 and borders of 10 and 10. The test for a positive sum also guards the division.
        if (noMiddle && sum > 0 && sum < std::fabs(length)) {
            const float ratio = std::fabs(length) / sum;
            low *= ratio;
            high *= ratio;
        }
    };
    fill(border.x, border.z, size.x, uvBorder.x, uvBorder.z, uvSize.x);
    fill(border.y, border.w, size.y, uvBorder.y, uvBorder.w, uvSize.y);
    return border;
}

void AddSimple(Mesh2D& mesh, const Rect& target, const Rect& uv) {
    mesh.AddQuad(target, uv);
}

void AddSliced(Mesh2D& mesh, const Rect& target, Vector4 border, const Rect& uv, Vector4 uvBorder,
               bool fillCenter) {
    // Only the target's border is changed. The texture border stays as it is, so a shrunken corner
    // still shows its whole part of the picture, squeezed.
    border = FilledBorder(border, target.Size(), uv.Size(), uvBorder);
    const Cuts x =
        CutsAlong(target.x, target.width, border.x, border.z, uv.x, uv.width, uvBorder.x, uvBorder.z);
    const Cuts y =
        CutsAlong(target.y, target.height, border.y, border.w, uv.y, uv.height, uvBorder.y, uvBorder.w);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (!fillCenter && column == 1 && row == 1) {
                continue;
            }
            mesh.AddQuad(Rect::MinMaxRect(x.position[column], y.position[row], x.position[column + 1],
                                          y.position[row + 1]),
                         Rect::MinMaxRect(x.uv[column], y.uv[row], x.uv[column + 1], y.uv[row + 1]));
        }
    }
}

void AddTiled(Mesh2D& mesh, const Rect& target, Vector4 border, Vector2 tileSize, const Rect& uv,
              Vector4 uvBorder, bool fillCenter) {
    // Also catches NaN. Both axes need a positive tile; if one has none, the whole shape is drawn
    // sliced.
    if (!(tileSize.x > 0) || !(tileSize.y > 0)) {
        AddSliced(mesh, target, border, uv, uvBorder, fillCenter);
        return;
    }
    // A positive tile means there is a middle to repeat, so the borders need only be shrunk to
    // fit, not grown.
    border = AdjustedBorder(border, target.Size());
    const Cuts x =
        CutsAlong(target.x, target.width, border.x, border.z, uv.x, uv.width, uvBorder.x, uvBorder.z);
    const Cuts y =
        CutsAlong(target.y, target.height, border.y, border.w, uv.y, uv.height, uvBorder.y, uvBorder.w);
    const float middleWidth = std::fabs(x.position[2] - x.position[1]);
    const float middleHeight = std::fabs(y.position[2] - y.position[1]);
    // The number of tiles is estimated by area. Both tile sides grow by the square root of the
    // excess, which keeps their proportions: 40000 tiles give a factor of 2 and so about 10000.
    if (middleWidth / tileSize.x * (middleHeight / tileSize.y) > MaxTiles) {
        const float grow = std::sqrt(middleWidth / tileSize.x * (middleHeight / tileSize.y) / MaxTiles);
        tileSize = tileSize * grow;
    }
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (!fillCenter && column == 1 && row == 1) {
                continue;
            }
            // Zero makes Repeat stretch: corners are stretched along both axes, edges repeat along
            // one, and the centre repeats along both.
            const float tileX = column == 1 ? tileSize.x : 0;
            const float tileY = row == 1 ? tileSize.y : 0;
            Repeat(x.position[column], x.position[column + 1], tileX, x.uv[column], x.uv[column + 1],
                   [&](float x0, float x1, float u0, float u1) {
                       // Each piece along x is combined with the pieces along y, so one part
                       // yields the product of both counts in quads.
                       Repeat(y.position[row], y.position[row + 1], tileY, y.uv[row], y.uv[row + 1],
                              [&](float y0, float y1, float v0, float v1) {
                                  mesh.AddQuad(Rect::MinMaxRect(x0, y0, x1, y1),
                                               Rect::MinMaxRect(u0, v0, u1, v1));
                              });
                   });
        }
    }
}

void AddFilled(Mesh2D& mesh, const Rect& target, const Rect& uv, FillMethod method, int origin, float amount,
               bool clockwise) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0) {
        return;
    }
    // From here on the amount lies strictly between 0 and 1, so a sweep stays short of its full
    // angle and a full turn never has to close on itself.
    if (amount >= 1) {
        mesh.AddQuad(target, uv);
        return;
    }
    // Angles grow counter-clockwise, so a clockwise fill sweeps by a negative angle.
    const float turn = clockwise ? -1.0f : 1.0f;
    const float quarter = Mathf::PI / 2;
    switch (method) {
        case FillMethod::Horizontal: {
            const float width = target.width * amount;
            // Any origin other than 1 counts as the left. With x 0, width 10 and amount 0.3,
            // origin 1 fills from 7 to 10. MapRect then takes the same share of the picture, so it
            // is uncovered rather than squeezed.
            const Rect part(origin == 1 ? target.x + target.width - width : target.x, target.y, width,
                            target.height);
            mesh.AddQuad(part, MapRect(part, target, uv));
            return;
        }
        case FillMethod::Vertical: {
            const float height = target.height * amount;
            const Rect part(target.x, origin == 1 ? target.y + target.height - height : target.y,
                            target.width, height);
            mesh.AddQuad(part, MapRect(part, target, uv));
            return;
        }
        case FillMethod::Radial90: {
            // Corners counter-clockwise from the lower left; the fill starts along one edge of the corner.
            const Vector2 corners[4] = {{target.XMin(), target.YMin()},
                                        {target.XMin(), target.YMax()},
                                        {target.XMax(), target.YMax()},
                                        {target.XMax(), target.YMin()}};
            // The direction of the edge that a counter-clockwise fill starts along, per corner.
            const float counterStart[4] = {0, -quarter, 2 * quarter, quarter};
            // Wraps origins outside 0 to 3, negative ones too: 5 becomes 1 and -1 becomes 3.
            const int corner = ((origin % 4) + 4) % 4;
            // Both directions cover the same quarter from opposite edges. At the lower left,
            // counter-clockwise starts to the right and turns up, clockwise starts upwards and
            // turns down.
            const float start = clockwise ? counterStart[corner] + quarter : counterStart[corner];
            AddSector(mesh, target, uv, corners[corner], start, turn * quarter * amount);
            return;
        }
        case FillMethod::Radial180: {
            const Vector2 middles[4] = {{target.Center().x, target.YMin()},
                                        {target.XMin(), target.Center().y},
                                        {target.Center().x, target.YMax()},
                                        {target.XMax(), target.Center().y}};
            // Counter-clockwise fills start to the right of the edge's middle, looking inwards.
            const float counterStart[4] = {0, -quarter, 2 * quarter, quarter};
            const int edge = ((origin % 4) + 4) % 4;
            // A clockwise fill starts half a turn further, at the other end of the edge. From the
            // bottom at amount 0.5, counter-clockwise shows the right half and clockwise the left.
            const float start = clockwise ? counterStart[edge] + 2 * quarter : counterStart[edge];
            AddSector(mesh, target, uv, middles[edge], start, turn * 2 * quarter * amount);
            return;
        }
        case FillMethod::Radial360: {
            // Both directions start on the same ray here, since a full turn returns to it. Origin
            // 0 at amount 0.25, counter-clockwise, shows the lower right quarter.
            const float towards[4] = {-quarter, 0, quarter, 2 * quarter};
            AddSector(mesh, target, uv, target.Center(), towards[((origin % 4) + 4) % 4],
                      turn * 4 * quarter * amount);
            return;
        }
    }
}

}  // namespace Tovak::Engine::SpriteGeometry
