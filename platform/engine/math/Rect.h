#pragma once

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {

// An axis-aligned rectangle from its lower-left corner (x, y) with a width and a height (y up).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return width < 0 ? x + width : x; }
    constexpr float YMin() const { return height < 0 ? y + height : y; }
    constexpr float XMax() const { return width < 0 ? x : x + width; }
    constexpr float YMax() const { return height < 0 ? y : y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    // Whether the point lies inside or on the lower and left edges.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    // Whether the rectangles share an area.
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
               other.YMin() < YMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Tovak::Engine
