#pragma once

#include <vector>

#include "platform/engine/animation/FrameStep.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Engine {

// The trail an object leaves: the world positions it passed, each kept for Time seconds of game time. Each
// frame, in FramePhase::Animators, the points older than Time go and, while emitting, the object's position
// is added when it lies at least MinVertexDistance from the last point (the first point at once). A disabled
// trail adds and drops nothing until it is enabled again. Main thread only.
class TrailRenderer : public Component {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr bool soughtByDrawing = true;

    TrailRenderer();
    // A copy has the same settings, and no points.
    TrailRenderer(const TrailRenderer& other);
    ~TrailRenderer() override;

    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    // Its place among the world's renderers of the default layer, as a sprite renderer's order.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Oldest first.
    int PositionCount() const { return static_cast<int>(points_->size()); }
    Vector3 GetPosition(int index) const;
    std::vector<Vector3> GetPositions() const;
    void Clear() { points_->clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point {
        Vector3 position;
        double time = 0;
    };

    void Step(double now);

    float time_ = 5;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    int sortingOrder_ = 0;
    NotCopied<std::vector<Point>> points_;
    NotCopied<FrameStep> frameStep_;
};

}  // namespace Tovak::Engine
