#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Engine {
class Animator;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// The bonus slot's anticipation while its last letters land: a frame and an effect on the fourth and fifth
// reels (indexes 3 and 4) and the frame around the slot, whose animator's "state" is 0 off, 1 highlighted,
// 2 spark.
class OrchardBonusSlotAnticipationView final : public Engine::Component {
public:
    // Set in the template.
    Engine::Ref<Engine::SceneObject> _reel4Fx;
    Engine::Ref<Engine::SceneObject> _reel5Fx;
    Engine::Ref<Engine::SceneObject> _reel4Frame;
    Engine::Ref<Engine::SceneObject> _reel5Frame;
    Engine::Ref<Engine::Animator> _slotFrameAnimator;
    using Level = Di::Level<OrchardBonusSlotAnticipationView>;
    using References = Engine::References<
        &OrchardBonusSlotAnticipationView::_reel4Fx, &OrchardBonusSlotAnticipationView::_reel5Fx,
        &OrchardBonusSlotAnticipationView::_reel4Frame, &OrchardBonusSlotAnticipationView::_reel5Frame,
        &OrchardBonusSlotAnticipationView::_slotFrameAnimator>;

    bool IsAnticipated() const { return _isAnticipated; }
    // After the delay, the fourth or fifth reel's frame; another reel logs and shows nothing. Emits once.
    Rx::Observable<Rx::Unit> ShowReelFrame(int index, float delay);
    void ShowReelFrameFx(int index);
    // After the delay both reels' frames go; emits once.
    Rx::Observable<Rx::Unit> HideReelFrames(float delay);
    void HideSlotFrame();
    void HighlightSlotFrame();
    void SparkSlotFrame();
    // Only while anticipated: the effects off, the frames 0.25 s later, the slot frame off.
    void Hide();

private:
    void SetState(int state);

    bool _isAnticipated = false;
    Engine::NotCopied<Rx::SerialDisposable> _hideReelFrames;
};

}  // namespace Tovak::SlotClient
