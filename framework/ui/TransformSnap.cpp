/*
 * Follows a target through an every-frame subscription that Activate starts and Deactivate ends.
 */
#include "framework/ui/TransformSnap.h"

#include <cstdint>

#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {

void TransformSnap::SnapTo(Engine::Transform& target) {
    // Kept even while the object is inactive, so OnEnable can start the following later.
    _snapTarget = &target;
    if (Object().ActiveInHierarchy()) {
        Activate();
    }
}

void TransformSnap::Free() {
    _snapTarget.Reset();
    Deactivate();
}

void TransformSnap::OnEnable() {
    if (_snapTarget.Get() != nullptr) {
        Activate();
    }
}

void TransformSnap::Activate() {
    // Ends the running subscription first, so a second SnapTo does not leave two.
    Deactivate();
    *_snapDisposable = Rx::Observable<void>::EveryUpdate().Subscribe([this](std::int64_t) {
        if (Engine::Transform* target = _snapTarget.Get()) {
            GetTransform().SetPosition(target->Position());
        }
    });
}

void TransformSnap::Deactivate() {
    _snapDisposable->Dispose();
    *_snapDisposable = {};
}

}  // namespace Tovak::Framework
