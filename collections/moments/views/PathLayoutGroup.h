#pragma once

#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class Path2D;

// Places the active children of its object along the path of the same object, spaced by the distribution
// rule, each scaled by the curve at its place; when enabled and again every frame.
class PathLayoutGroup final : public Engine::Component {
public:
    enum class DistributionMethod { Fixed = 0, FillSpaceBetween = 1, FillSpaceAround = 2 };

    DistributionMethod distributionMethod = DistributionMethod::FillSpaceAround;
    // The distance between neighbours along the path, for Fixed.
    float spacing = 0;
    // Added to every child's place on the path.
    float timeOffset = 0;
    Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Constant(0, 1, 1);

    PathLayoutGroup() = default;
    // A copy takes the settings; it finds its own path when enabled.
    PathLayoutGroup(const PathLayoutGroup& other)
        : Engine::Component(other),
          distributionMethod(other.distributionMethod),
          spacing(other.spacing),
          timeOffset(other.timeOffset),
          scaleCurve(other.scaleCurve) {}

    void SetChildren();

protected:
    void OnEnable() override;
    void OnUpdate() override { SetChildren(); }

private:
    Path2D* path = nullptr;
    std::vector<Engine::Transform*> items;
};

}  // namespace Tovak::Application::Views
