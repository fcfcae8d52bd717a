/*
 * Times a win fanfare by adding up frame time while it is shown, and reports its end once through
 * a subject that is replaced at every ending. Being enabled resets the clock and starts the sound;
 * the end comes from the clock, from a call or from being disabled.
 */
#include "slots/solo/views/FanfareView.h"

#include <algorithm>

#include "framework/contracts/IAudioService.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Slots {

namespace {

// The part of the animation left once it is skipped.
constexpr double SkippedEnd = 0.3;

}  // namespace

void FanfareView::Init(Di::Optional<Framework::IAudioService> audioService) {
    _audioService = std::move(audioService);
}

void FanfareView::OnCreate() {
    _animator = Object().GetComponent<Engine::Animator>();
    *_animationFinished = std::make_shared<Rx::Subject<Rx::Unit>>();
    Object().SetActive(false);
}

std::string FanfareView::Name() const {
    return Object().Name();
}

void FanfareView::Activate() {
    Object().SetActive(true);
}

void FanfareView::Deactivate() {
    Object().SetActive(false);
}

Rx::Observable<Rx::Unit> FanfareView::AnimationFinished() {
    return (*_animationFinished)->AsObservable();
}

void FanfareView::OnEnable() {
    // Its own flag may be on under a hidden parent; then neither clock nor sound may start.
    if (!Object().ActiveInHierarchy()) {
        return;
    }
    _isFinished = false;
    _shown = 0;
    if (_audioService != nullptr && _fanfareSound != nullptr) {
        _audioService->PlaySound(_fanfareSound, _fanfareSoundDelay, _fanfareSoundVolume);
    }
}

void FanfareView::OnUpdate() {
    if (_isFinished) {
        return;
    }
    _shown += Object().World()->Loop().DeltaTime();
    if (_shown >= static_cast<double>(_animationDuration)) {
        OnAnimationFinished();
    }
}

// Covers being hidden early, so that whoever waits for the end still hears of it.
void FanfareView::OnDisable() {
    if (!_isFinished) {
        End();
    }
}

// The flag and the new subject are set before the handlers run, so a handler may hide the fanfare
// without a second ending, or subscribe for the next showing.
void FanfareView::End() {
    _isFinished = true;
    // The handlers go with the subject: the next showing starts with none.
    const std::shared_ptr<Rx::Subject<Rx::Unit>> finished = *_animationFinished;
    *_animationFinished = std::make_shared<Rx::Subject<Rx::Unit>>();
    finished->OnNext(Rx::Unit());
    finished->OnCompleted();
}

void FanfareView::OnAnimationFinished() {
    // Ends before hiding, so OnDisable finds it finished.
    End();
    Object().SetActive(false);
}

void FanfareView::FinishAnimation() {
    End();
}

void FanfareView::Skip() {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(SkipTrigger);
    }
    // Moves the clock forward only: of 2.5 s, a skip at 1 s jumps to 2.2 s, while one at 2.4 s
    // changes nothing.
    _shown = std::max(_shown, static_cast<double>(_animationDuration) - SkippedEnd);
}

}  // namespace Tovak::Slots
