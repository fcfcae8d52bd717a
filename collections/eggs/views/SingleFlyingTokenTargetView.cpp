/*
 * Counts the holders of a landing place and shows or hides it with them. The last Release starts a
 * two-tick timer that plays the hiding clip and then clears the place; a Retain before the second
 * tick cancels it. The pending flag tells the rest of the class that such a timer is running.
 */
#include "collections/eggs/views/SingleFlyingTokenTargetView.h"

#include <exception>

#include "framework/logging/Log.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Application::Views {

void SingleFlyingTokenTargetView::Play(const std::string& clip) {
    if (Engine::Animation* animation = _animation.Get(); animation != nullptr && !clip.empty()) {
        animation->Play(clip);
    }
}

void SingleFlyingTokenTargetView::Retain(Api::ItemId item) {
    // A holder within the release's 600 ms keeps the place: the hiding is called off.
    _delayedRelease->Set(Rx::Disposable());
    _releasePending = false;
    // Tested before the base class takes the new holder, so the clip plays for the first one and
    // not for a second.
    if (_usage < 1) {
        Object().SetActive(true);
        Play(_showAnimClip);
    }
    FlyingTokenTargetView::Retain(item);
}

void SingleFlyingTokenTargetView::Release() {
    // The count stops at zero, so a surplus Release cannot make it negative.
    if (_usage > 0) {
        --_usage;
    }
    if (_usage > 0) {
        return;
    }
    _releasePending = true;
    const auto step = Core::TimeSpan::FromSeconds(ReleaseStepSeconds);
    // Tick 0 comes at 300 ms and tick 1 at 600 ms; the base class's Release waits for the latter.
    // Setting a new timer drops the one before.
    _delayedRelease->Set(Rx::Observable<>::Timer(step, step, 2)
                             .Subscribe(
                                 [this](std::int64_t tick) {
                                     if (tick == 0) {
                                         Play(_hideAnimClip);
                                         return;
                                     }
                                     _releasePending = false;
                                     Clear();
                                     FlyingTokenTargetView::Release();
                                 },
                                 [](std::exception_ptr error) { Framework::Log::Error(error); }));
}

Rx::Observable<Rx::Unit> SingleFlyingTokenTargetView::Highlight(bool playSound) {
    if (Engine::SceneObject* target = Target()) {
        target->SetActive(true);
    }
    return FlyingTokenTargetView::Highlight(playSound);
}

void SingleFlyingTokenTargetView::Clear() {
    if (Engine::SceneObject* target = Target()) {
        target->SetActive(false);
    }
}

void SingleFlyingTokenTargetView::OnStart() {
    FlyingTokenTargetView::OnStart();
    if (_usage < 1 && !_releasePending) {
        Object().SetActive(false);
    }
}

void SingleFlyingTokenTargetView::OnDestroy() {
    // The timer's callback holds a bare pointer to this view, so it must be stopped before the
    // view goes.
    _delayedRelease->Dispose();
    FlyingTokenTargetView::OnDestroy();
}

}  // namespace Tovak::Application::Views
