#pragma once

#include <cstdint>
#include "platform/di/Declarations.h"

#include "framework/contracts/ApiTypes.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {
class Animator;
class Camera;
class SceneObject;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// A HUD counter that flying tokens land on: shown while at least one holder (a volley or a caller) uses it,
// pulsed with its "Update" trigger and a landing sound at each landing.
class FlyingTokenTargetView : public ADisposableView {
public:
    static int UpdateAnimationTriggerId();
    static constexpr float HighlightAnimationDuration = 0.1f;

    // The point tokens fly to; an object that, while active, stops the pulse; the animator; the camera that
    // renders the target (none for an overlay canvas, whose world is the screen).
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::SceneObject> _flyingState;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Camera> _camera;
    using Level = Di::Level<FlyingTokenTargetView, ADisposableView>;
    using References =
        Engine::References<&FlyingTokenTargetView::_target, &FlyingTokenTargetView::_flyingState,
                           &FlyingTokenTargetView::_animator, &FlyingTokenTargetView::_camera>;

    virtual std::int64_t Amount() const { return amount_; }
    virtual void SetAmount(std::int64_t amount) { amount_ = amount; }
    // One value when the pulse has been shown: after HighlightAnimationDuration, or at once without an
    // animator or while the flying state is active.
    virtual Rx::Observable<Rx::Unit> Highlight(bool playSound);
    virtual void Retain(Api::ItemId item);
    virtual void Release();
    virtual void Show(int amount);
    // The world position of the target (the index is not used).
    virtual Engine::Vector3 GetTargetPosition(int index = 0) const;
    Engine::Vector2 GetTargetScreenPosition() const;

    int Usage() const { return _usage; }
    // Raised when the last holder lets go: the landings have shown what they carried.
    Core::Event<>& Released() { return *released_; }

protected:
    // Deactivates the object after the delay.
    void Hide(float delay);
    // Raises Released; a Release of a subclass calls it when its last holder lets go.
    void RaiseReleased() { released_->Raise(); }

    int _usage = 0;

private:
    std::int64_t amount_ = 0;
    Engine::NotCopied<Core::Event<>> released_;
};

}  // namespace Tovak::Framework
