#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// A picture made of flat shapes, each painted over the ones before it, for what the game draws where no
// picture exists (an animal of the album, a step of a how-to). Coordinates lie on a square 100 by 100 from
// its top left corner, so one figure paints at any size. Its sprite is painted at its first use and kept as
// the drawn sprites are: let go while unseen, and on disk when they keep pictures there (under a key of the
// figure's own, so a changed figure is painted anew). Main thread only.
class DrawnFigure {
public:
    using Point = std::pair<float, float>;

    // An ellipse turned by the angle (degrees, clockwise).
    DrawnFigure& Ellipse(Engine::Color color, Point centre, float radiusX, float radiusY, float turn = 0);
    DrawnFigure& Disc(Engine::Color color, Point centre, float radius) {
        return Ellipse(color, centre, radius, radius);
    }
    // A rectangle with rounded corners, turned by the angle (degrees, clockwise).
    DrawnFigure& Box(Engine::Color color, Point centre, float halfWidth, float halfHeight, float radius = 0,
                     float turn = 0);
    // A stroke with round ends.
    DrawnFigure& Line(Engine::Color color, Point from, Point to, float width);
    DrawnFigure& Polygon(Engine::Color color, std::vector<Point> corners);
    DrawnFigure& Ring(Engine::Color color, Point centre, float radius, float width);

    // The other figure's shapes laid over these, scaled about the square's middle, then moved.
    DrawnFigure& Add(const DrawnFigure& other, float scale = 1, Point offset = {0, 0});
    // The same shapes, every one in the colour: the figure's silhouette.
    DrawnFigure Silhouette(Engine::Color color) const;
    std::size_t ShapeCount() const { return shapes_.size(); }

    // A sprite of size x size pixels named name.
    std::shared_ptr<Engine::Sprite> Draw(const std::string& name, int size) const;

private:
    enum class Kind { Ellipse, Box, Line, Polygon, Ring };
    struct Shape {
        Kind kind;
        Engine::Color color;
        // Ellipse: x, y, radius x, radius y, turn. Box: x, y, half width, half height, radius, turn. Line:
        // from x, y, to x, y, width. Ring: x, y, radius, width.
        float values[6] = {};
        std::vector<Point> corners;
    };
    static float Distance(const Shape& shape, float x, float y);
    static void Bounds(const Shape& shape, float& left, float& top, float& right, float& bottom);

    std::vector<Shape> shapes_;
};

}  // namespace Tovak::Framework
