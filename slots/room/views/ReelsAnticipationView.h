#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/tween/Tweener.h"
#include "slots/engine/views/IReelsAnticipationView.h"

namespace Tovak::Engine {
class Animator;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// The machine's anticipation effect: a frame that highlights one reel and glides from reel to reel, and a
// frame around the whole machine whose animator's "state" is 0 off, 1 shown. Positions are world positions.
// The game drives it through IReelsAnticipationView.
class ReelsAnticipationView final : public Engine::Component, public IReelsAnticipationView {
public:
    // The wait before the reel frame glides to the next reel.
    static constexpr float ReelFrameMoveDelay = 0.75f;

    // Set in the template.
    float _reelFrameAnimationDuration = 0.5f;
    Engine::Ref<Engine::Transform> _reelFrameTransform;
    Engine::Ref<Engine::Animator> _slotFrameAnimator;
    using Level = Di::Level<ReelsAnticipationView>;
    using References = Engine::References<&ReelsAnticipationView::_reelFrameTransform,
                                          &ReelsAnticipationView::_slotFrameAnimator>;

    // Starts a new anticipation: the next reel frame appears on its reel without gliding.
    void ResetAnticipation() override { _isFirstFrameShown = false; }
    // The reel frame shown; the first one since a reset placed at once, later ones gliding there after
    // ReelFrameMoveDelay over _reelFrameAnimationDuration.
    void ShowReelFrame(Engine::Vector3 destPosition) override;
    // Emits once, delay seconds after it is subscribed, when the reel frame has gone.
    Rx::Observable<Rx::Unit> HideReelFrame(float delay) override;
    // The frame around the machine shown, and the reel frame (still hidden) placed at fromPosition.
    void ShowSlotFrame(Engine::Vector3 fromPosition) override;
    void HideSlotFrame() override;

    bool IsWildsAnticipationTriggered() const override { return _isWildsAnticipationTriggered; }
    void SetIsWildsAnticipationTriggered(bool triggered) override {
        _isWildsAnticipationTriggered = triggered;
    }
    bool IsFirstFrameShown() const { return _isFirstFrameShown; }

private:
    void SetSlotFrameState(int state);

    bool _isWildsAnticipationTriggered = false;
    bool _isFirstFrameShown = false;
    Engine::NotCopied<Tween::Tweener> _reelFrameMove;
};

}  // namespace Tovak::SlotClient
