/*
 * Keeps a counter object active while its usage count is above zero and tells callers where tokens
 * land. Retain and Release move the shared _usage count and switch the object on and off at its
 * ends, while Show and Hide switch the object without touching the count.
 */
#include "framework/flyingtokens/FlyingTokenTargetView.h"

#include "framework/contracts/AudioItem.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Framework {

int FlyingTokenTargetView::UpdateAnimationTriggerId() {
    static const int id = Engine::Animator::StringToHash("Update");
    return id;
}

Rx::Observable<Rx::Unit> FlyingTokenTargetView::Highlight(bool playSound) {
    if (playSound && AudioService) {
        AudioService->PlaySound(AudioItem::TopHudLanding);
    }
    // The sound has been played by now, so it is heard even when the pulse is skipped.
    if (!_animator || (_flyingState && _flyingState->ActiveSelf())) {
        return Rx::Observable<>::ReturnUnit();
    }
    _animator->SetTrigger(UpdateAnimationTriggerId());
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(HighlightAnimationDuration))
        .AsUnitObservable();
}

void FlyingTokenTargetView::Retain(Api::ItemId /*item*/) {
    if (_usage < 1) {
        Object().SetActive(true);
    }
    ++_usage;
}

void FlyingTokenTargetView::Release() {
    --_usage;
    // The count is back at zero and the object inactive before Released is raised, so a handler
    // may call Retain at once and the object stays active.
    if (_usage <= 0) {
        _usage = 0;
        Object().SetActive(false);
        RaiseReleased();
    }
}

void FlyingTokenTargetView::Show(int amount) {
    SetAmount(amount);
    Object().SetActive(true);
}

void FlyingTokenTargetView::Hide(float delay) {
    // The timer holds a reference it can test, since the object may be destroyed before the delay
    // runs out.
    Engine::Ref<Engine::SceneObject> object(&Object());
    Rx::Disposable hide =
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(delay)).Subscribe([object](std::int64_t) {
            if (object) {
                object->SetActive(false);
            }
        });
    if (HasDisposeOnDestroy()) {
        hide.AddTo(DisposeOnDestroy());
    }
}

Engine::Vector3 FlyingTokenTargetView::GetTargetPosition(int /*index*/) const {
    return _target ? _target->Position() : GetTransform().Position();
}

Engine::Vector2 FlyingTokenTargetView::GetTargetScreenPosition() const {
    const Engine::Vector3 world = GetTargetPosition();
    const Engine::Vector3 screen = _camera ? _camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y};
}

}  // namespace Tovak::Framework
