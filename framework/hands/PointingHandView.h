#pragma once

#include "framework/contracts/HandView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {
class Camera;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The pointing hand: it stands where its target shows on screen (the target's camera to the screen, the
// hand's camera back to the world) plus its offset, at a size its parent's scale does not change, and follows
// the target every frame until it is unfollowed. A hand given no target, or whose target goes, destroys
// itself.
class PointingHandView final : public HandView {
public:
    using Level = Di::Level<PointingHandView>;

    PointingHandView() = default;
    PointingHandView(const PointingHandView& other) : HandView(other), _offset(other._offset) {}

    void Initialize(Engine::Vector3 rotation, Engine::Transform& target) override;
    void Destroy() override;
    void SetOffset(Engine::Vector3 offset) override;
    void SetActive(bool active) override;
    void Unfollow() override { _following = false; }

    bool IsInitialized() const { return _isInitialized; }
    Engine::Vector3 Offset() const { return _offset; }
    // What the hand points at, while that still exists.
    const Engine::Transform* Target() const { return _followTarget.Get(); }

protected:
    void OnLateUpdate() override;

private:
    void FollowTarget();
    void CompensateParentScale();

    bool _isInitialized = false;
    bool _following = true;
    Engine::Ref<Engine::Transform> _followTarget;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Camera> _targetCamera;
    Engine::Vector3 _offset;
};

}  // namespace Tovak::Framework
