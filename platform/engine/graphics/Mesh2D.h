#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {

struct Vertex2D {
    Vector2 position;
    // Texture coordinates from the lower-left corner of the texture (0 to 1, v up).
    Vector2 uv;
};

// Triangles to draw a sprite or a UI graphic with, in the drawing object's local space.
struct Mesh2D {
    std::vector<Vertex2D> vertices;
    // Three a triangle.
    std::vector<std::uint32_t> indices;

    // Two triangles; a quad without area adds nothing.
    void AddQuad(const Rect& position, const Rect& uv);
    // A fan of triangles from the first point; positions and texture coordinates in pairs.
    void AddFan(const std::vector<Vertex2D>& points);
    bool Empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // The bounds of the vertices; empty at the origin when there are none.
    Rect Bounds() const;
};

}  // namespace Tovak::Engine
