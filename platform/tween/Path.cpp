/*
 * Joins the points into pieces, measures them once in the constructor, and then answers queries
 * from that measurement. Sampling fills a table of running distances; PointAt searches it
 * backwards, from a distance to a sample, and from there to a piece and its t. DirectionAt is
 * built from two such points. The queries are const and change nothing, so a path stays as it was
 * constructed.
 */
#include "platform/tween/Path.h"

#include <algorithm>
#include <utility>

namespace Tovak::Tween {

using Engine::Vector3;

Path::Path(PathType type, std::vector<Vector3> points, int resolution)
    : type_(type), points_(std::move(points)), resolution_(std::max(resolution, 1)) {
    if (points_.size() < 2) {
        return;
    }
    if (type_ == PathType::QuadraticBezier) {
        std::size_t first = 0;
        // Curves share end points, so the start moves on by two. Five points give curves from 0
        // and 2; four give a curve from 0 and a straight piece from 2 to 3.
        while (first + 2 < points_.size()) {
            pieces_.push_back({first, true});
            first += 2;
        }
        if (first + 1 < points_.size()) {
            pieces_.push_back({first, false});
        }
    } else {
        for (std::size_t first = 0; first + 1 < points_.size(); ++first) {
            pieces_.push_back({first, false});
        }
    }
    distances_.reserve(pieces_.size() * static_cast<std::size_t>(resolution_) + 1);
    // The extra entry is the start, so sample / resolution_ gives the piece and the remainder the
    // step within it.
    distances_.push_back(0);
    Vector3 previous = points_.front();
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
        for (int sample = 1; sample <= resolution_; ++sample) {
            const Vector3 point =
                PiecePoint(piece, static_cast<float>(sample) / static_cast<float>(resolution_));
            length_ += Vector3::Distance(previous, point);
            distances_.push_back(length_);
            previous = point;
        }
    }
}

Vector3 Path::PointAt(float fraction) const {
    if (pieces_.empty()) {
        return points_.empty() ? Vector3::Zero() : points_.front();
    }
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction >= 1) {
        return points_.back();
    }
    // On one straight piece of length 10 with resolution 10, fraction 0.25 is distance 2.5: sample
    // 2, halfway to sample 3, so t is (2 + 0.5) / 10 = 0.25.
    const float distance = fraction * length_;
    // The last sample at or before the distance, then the way between it and the next one.
    const auto next = std::upper_bound(distances_.begin(), distances_.end(), distance);
    const std::size_t sample =
        static_cast<std::size_t>(std::max<std::ptrdiff_t>(next - distances_.begin() - 1, 0));
    // Reached when all points coincide: no distance is greater than 0, so the search ends past the
    // table.
    if (sample + 1 >= distances_.size()) {
        return points_.back();
    }
    const float span = distances_[sample + 1] - distances_[sample];
    const float between = span > 0 ? (distance - distances_[sample]) / span : 0;
    const std::size_t piece = sample / static_cast<std::size_t>(resolution_);
    const float t = (static_cast<float>(sample % static_cast<std::size_t>(resolution_)) + between) /
                    static_cast<float>(resolution_);
    return PiecePoint(piece, t);
}

Vector3 Path::DirectionAt(float fraction, float lookAhead) const {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    lookAhead = std::max(lookAhead, 1e-4f);
    // Near the end the window slides back instead of shrinking: 0.95 with a look-ahead of 0.1
    // looks from 0.9 to 1.
    if (fraction + lookAhead <= 1) {
        return PointAt(fraction + lookAhead) - PointAt(fraction);
    }
    return PointAt(1) - PointAt(1 - lookAhead);
}

Vector3 Path::Point(std::ptrdiff_t index) const {
    // Beyond the ends the path goes on as its end piece mirrored.
    const auto count = static_cast<std::ptrdiff_t>(points_.size());
    // Needs two points, which the existence of a piece guarantees. Points at x 2 and 5 put the one
    // before them at -1.
    if (index < 0) {
        return points_[0] * 2 - points_[1];
    }
    if (index >= count) {
        return points_[static_cast<std::size_t>(count - 1)] * 2 -
               points_[static_cast<std::size_t>(count - 2)];
    }
    return points_[static_cast<std::size_t>(index)];
}

Vector3 Path::PiecePoint(std::size_t piece, float t) const {
    const Piece& p = pieces_[piece];
    const auto i = static_cast<std::ptrdiff_t>(p.first);
    if (p.curved) {
        const Vector3 a = Vector3::LerpUnclamped(Point(i), Point(i + 1), t);
        const Vector3 b = Vector3::LerpUnclamped(Point(i + 1), Point(i + 2), t);
        return Vector3::LerpUnclamped(a, b, t);
    }
    if (type_ != PathType::CatmullRom) {
        return Vector3::LerpUnclamped(Point(i), Point(i + 1), t);
    }
    // The outer points shape the tangents; the curve itself gives p1 at t = 0 and p2 at t = 1, so
    // neighbouring pieces meet.
    const Vector3 p0 = Point(i - 1);
    const Vector3 p1 = Point(i);
    const Vector3 p2 = Point(i + 1);
    const Vector3 p3 = Point(i + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

}  // namespace Tovak::Tween
