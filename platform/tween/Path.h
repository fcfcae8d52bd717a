#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/tween/PathType.h"

namespace Tovak::Tween {

// A path through points (the start, then the waypoints), walked at an even speed: a point at a fraction of
// the way is found by arc length, measured on `resolution` samples of each piece (at least 1; straight
// pieces are exact at any resolution). Fewer than two points make a path of length 0 that stays on its
// point (or on the origin when there is none).
class Path {
public:
    static constexpr int DefaultResolution = 10;

    Path() = default;
    Path(PathType type, std::vector<Engine::Vector3> points, int resolution = DefaultResolution);

    PathType Type() const { return type_; }
    const std::vector<Engine::Vector3>& Points() const { return points_; }
    float Length() const { return length_; }

    // The point at the fraction of the length, clamped to 0..1.
    Engine::Vector3 PointAt(float fraction) const;
    // The direction of travel at the fraction: towards the point lookAhead further on (from the point
    // lookAhead before it, near the end). Zero for a path of length 0.
    Engine::Vector3 DirectionAt(float fraction, float lookAhead) const;

private:
    // The pieces: a piece runs from one point to the next (Linear, CatmullRom) or over a control point
    // (QuadraticBezier).
    struct Piece {
        std::size_t first = 0;  // index of its start point
        bool curved = false;    // a Bezier piece: points first, first + 1 (control), first + 2
    };

    Engine::Vector3 PiecePoint(std::size_t piece, float t) const;
    Engine::Vector3 Point(std::ptrdiff_t index) const;

    PathType type_ = PathType::Linear;
    std::vector<Engine::Vector3> points_;
    std::vector<Piece> pieces_;
    int resolution_ = DefaultResolution;
    // The distance along the path at each sample: resolution_ samples per piece after the start.
    std::vector<float> distances_;
    float length_ = 0;
};

}  // namespace Tovak::Tween
