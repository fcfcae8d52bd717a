/*
 * Drives the two anticipation frames. The reel frame is placed, glided and hidden directly through
 * its transform, while the machine's frame is switched through an integer on its animator. A frame
 * whose reference is unset is passed over.
 */
#include "slots/room/views/ReelsAnticipationView.h"

#include "platform/core/Liveness.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace Tovak::SlotClient {

// A glide called for at 0 s starts at 0.75 s and, with the default duration, arrives at 1.25 s.
void ReelsAnticipationView::ShowReelFrame(Engine::Vector3 destPosition) {
    Engine::Transform* frame = _reelFrameTransform.Get();
    if (frame == nullptr) {
        return;
    }
    if (!_isFirstFrameShown) {
        // Placed here first, the frame already stands at its target, so the tween started below
        // does not visibly move it.
        frame->SetPosition(destPosition);
        _isFirstFrameShown = true;
    }
    frame->Object().SetActive(true);
    // A glide still under way gives way to the new one, which starts from where the frame is.
    if (_reelFrameMove->IsActive()) {
        _reelFrameMove->Kill();
    }
    *_reelFrameMove = Tween::DOMove(*frame, destPosition, _reelFrameAnimationDuration)
                          .SetEase(Tween::Ease::OutSine)
                          .SetDelay(ReelFrameMoveDelay);
}

Rx::Observable<Rx::Unit> ReelsAnticipationView::HideReelFrame(float delay) {
    // The timer can outlast the view, so the token is tested before any member is touched. The
    // value is emitted even then, which lets a sequence waiting on it go on.
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(static_cast<double>(delay)))
        .Select([this, alive = Token()](std::int64_t) {
            if (alive.IsAlive()) {
                if (Engine::Transform* frame = _reelFrameTransform.Get()) {
                    frame->Object().SetActive(false);
                }
            }
            return Rx::Unit{};
        });
}

void ReelsAnticipationView::ShowSlotFrame(Engine::Vector3 fromPosition) {
    SetSlotFrameState(1);
    // Moves the frame without activating it; ShowReelFrame is what makes it visible.
    if (Engine::Transform* frame = _reelFrameTransform.Get()) {
        frame->SetPosition(fromPosition);
    }
}

void ReelsAnticipationView::HideSlotFrame() {
    SetSlotFrameState(0);
}

void ReelsAnticipationView::SetSlotFrameState(int state) {
    if (Engine::Animator* animator = _slotFrameAnimator.Get()) {
        animator->SetInteger("state", state);
    }
}

}  // namespace Tovak::SlotClient
