/*
 * Holds an object at a fixed offset from a moving target through one late-update subscription,
 * which snapping or enabling starts and freeing, disabling or destruction disposes.
 */
#include "framework/flyingtokens/IconSnap.h"

#include <cstdint>

#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {

// A copy takes the target and the offset but no subscription; its own OnEnable starts one.
IconSnap::IconSnap(const IconSnap& other)
    : Engine::Component(other), _snapTarget(other._snapTarget), _deltaPosition(other._deltaPosition) {}

IconSnap::~IconSnap() {
    _snapDisposable.Get().Dispose();
}

void IconSnap::SnapTo(Engine::Transform& target) {
    _snapTarget = Engine::Ref<Engine::Transform>(&target);
    _deltaPosition = GetTransform().Position() - target.Position();
    // An inactive object only records the target and the offset here; OnEnable starts the
    // following later.
    if (Object().ActiveInHierarchy()) {
        StartFollowing();
    }
}

void IconSnap::Free() {
    _snapTarget.Reset();
    _snapDisposable.Get().Dispose();
}

void IconSnap::StartFollowing() {
    _snapDisposable.Get().Dispose();
    Engine::Ref<IconSnap> self(this);
    _snapDisposable.Get() = Rx::Observable<>::EveryLateUpdate().Subscribe([self](std::int64_t) {
        if (self && self->_snapTarget) {
            self->GetTransform().SetPosition(self->_snapTarget->Position() + self->_deltaPosition);
        }
    });
}

void IconSnap::OnEnable() {
    if (_snapTarget) {
        StartFollowing();
    }
}

void IconSnap::OnDisable() {
    _snapDisposable.Get().Dispose();
}

}  // namespace Tovak::Framework
