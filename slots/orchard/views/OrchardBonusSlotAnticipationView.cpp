/*
 * Switches the reel frames, the reel effects and the animated frame around the slot on and off.
 * HighlightSlotFrame raises _isAnticipated and HideSlotFrame lowers it; SparkSlotFrame and Hide do
 * nothing while it is down. The two methods that return an observable only describe a timer, so
 * nothing changes on screen until the caller subscribes.
 */
#include "slots/orchard/views/OrchardBonusSlotAnticipationView.h"

#include <string>

#include "framework/logging/Log.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::SlotClient {

namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* found = object.Get()) {
        found->SetActive(active);
    }
}

}  // namespace

// The callback holds a bare this, so the caller must keep the subscription and drop it before the
// view goes. Index 3 is the fourth reel and index 4 the fifth.
Rx::Observable<Rx::Unit> OrchardBonusSlotAnticipationView::ShowReelFrame(int index, float delay) {
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(static_cast<double>(delay)))
        .Select([this, index](std::int64_t) {
            if (index == 4) {
                SetActive(_reel5Frame, true);
            } else if (index == 3) {
                SetActive(_reel4Frame, true);
            } else {
                Framework::Log::Error("Cannot anticipate Reel " + std::to_string(index) + ", ignored.");
            }
            return Rx::Unit{};
        });
}

void OrchardBonusSlotAnticipationView::ShowReelFrameFx(int index) {
    if (index == 4) {
        SetActive(_reel5Fx, true);
    } else if (index == 3) {
        SetActive(_reel4Fx, true);
    }
}

Rx::Observable<Rx::Unit> OrchardBonusSlotAnticipationView::HideReelFrames(float delay) {
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(static_cast<double>(delay)))
        .Select([this](std::int64_t) {
            SetActive(_reel4Frame, false);
            SetActive(_reel5Frame, false);
            return Rx::Unit{};
        });
}

void OrchardBonusSlotAnticipationView::HideSlotFrame() {
    _isAnticipated = false;
    SetState(0);
}

// A second call while anticipated leaves the animator alone, so raising reel 4's frame after reel
// 3's does not set the state again.
void OrchardBonusSlotAnticipationView::HighlightSlotFrame() {
    if (!_isAnticipated) {
        _isAnticipated = true;
        SetState(1);
    }
}

void OrchardBonusSlotAnticipationView::SparkSlotFrame() {
    if (_isAnticipated) {
        SetState(2);
    }
}

// HideSlotFrame comes last because it lowers the flag tested here. Setting a new subscription
// disposes the one before, so two quick hides leave one timer running.
void OrchardBonusSlotAnticipationView::Hide() {
    if (!_isAnticipated) {
        return;
    }
    SetActive(_reel4Fx, false);
    SetActive(_reel5Fx, false);
    // The frames' timer is the view's own: it ends with the view.
    _hideReelFrames->Set(HideReelFrames(0.25f).Subscribe());
    HideSlotFrame();
}

void OrchardBonusSlotAnticipationView::SetState(int state) {
    if (Engine::Animator* animator = _slotFrameAnimator.Get()) {
        animator->SetInteger("state", state);
    }
}

}  // namespace Tovak::SlotClient
