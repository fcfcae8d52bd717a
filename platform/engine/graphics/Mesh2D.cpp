/*
 * Appends quads and fans to one triangle list and measures the box around its vertices. Each
 * shape's indices start from the vertex count before it was added, so shapes can follow one
 * another in the same mesh.
 */
#include "platform/engine/graphics/Mesh2D.h"

#include <algorithm>

namespace Tovak::Engine {

void Mesh2D::AddQuad(const Rect& position, const Rect& uv) {
    if (position.width == 0 || position.height == 0) {
        return;
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{position.XMin(), position.YMin()}, {uv.XMin(), uv.YMin()}});
    vertices.push_back({{position.XMin(), position.YMax()}, {uv.XMin(), uv.YMax()}});
    vertices.push_back({{position.XMax(), position.YMax()}, {uv.XMax(), uv.YMax()}});
    vertices.push_back({{position.XMax(), position.YMin()}, {uv.XMax(), uv.YMin()}});
    // The triangles share the diagonal from the min corner to the max corner. With 4 vertices
    // already held, the indices are 4, 5, 6 and 6, 7, 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh2D::AddFan(const std::vector<Vertex2D>& points) {
    if (points.size() < 3) {
        return;
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    // Five points give three triangles: 0 1 2, 0 2 3 and 0 3 4, counted from first.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices.insert(indices.end(), {first, first + i, first + i + 1});
    }
}

Rect Mesh2D::Bounds() const {
    if (vertices.empty()) {
        return {};
    }
    // Starting from a real vertex, not zero, keeps the origin from stretching the box.
    Vector2 min = vertices.front().position;
    Vector2 max = min;
    for (const Vertex2D& vertex : vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace Tovak::Engine
