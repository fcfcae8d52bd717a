/*
 * Records where an object has been as a list of timed points. Between OnEnable and OnDisable,
 * FrameStep calls Step, which trims the old end of the list before it adds to the new end.
 */
#include "platform/engine/particles/TrailRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

TrailRenderer::TrailRenderer() = default;

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Component(other),
      time_(other.time_),
      minVertexDistance_(other.minVertexDistance_),
      emitting_(other.emitting_),
      sortingOrder_(other.sortingOrder_) {}

TrailRenderer::~TrailRenderer() = default;

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        throw std::out_of_range("The trail has no point " + std::to_string(index));
    }
    return (*points_)[index].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> positions;
    for (const Point& point : *points_) {
        positions.push_back(point.position);
    }
    return positions;
}

void TrailRenderer::OnEnable() {
    frameStep_->Start(*this, [this](Core::FrameLoop& loop) { Step(loop.Time()); });
}

void TrailRenderer::OnDisable() {
    frameStep_->Stop();
}

void TrailRenderer::Step(double now) {
    auto& points = *points_;
    // Points are added in time order, so the first one still young enough ends the expired run;
    // with none young enough the whole list goes. With time_ at 5 and now at 12, a point from 6
    // goes and one from 7 stays.
    const auto expired = std::find_if(points.begin(), points.end(),
                                      [&](const Point& point) { return now - point.time <= time_; });
    points.erase(points.begin(), expired);
    if (!emitting_) {
        return;
    }
    const Vector3 position = GetTransform().Position();
    // The empty test comes first because back() needs a point.
    if (points.empty() || Vector3::Distance(points.back().position, position) >= minVertexDistance_) {
        points.push_back(Point{position, now});
    }
}

}  // namespace Tovak::Engine
