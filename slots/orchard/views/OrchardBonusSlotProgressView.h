#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class AText;
class SceneObject;
class SpriteRenderer;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// The bar of the player's way towards the bonus round: its width the progress, the multiplier reached, and
// whether the bet qualifies (locked, unlocked) or a round is in progress.
class OrchardBonusSlotProgressView final : public Engine::Component {
public:
    enum class State : int { Locked = 0, Unlocked = 1, InProgress = 2 };
    static constexpr float ProgressTweenDuration = 0.5f;

    // Set in the template.
    Engine::Ref<Engine::SpriteRenderer> _progressRenderer;
    Engine::Ref<Engine::SceneObject> _lockedState;
    Engine::Ref<Engine::SceneObject> _unlockedState;
    Engine::Ref<Engine::SceneObject> _inProgressState;
    Engine::Ref<Engine::SceneObject> _unlockedCompletedState;
    Engine::Ref<Engine::AText> _unlockedText;
    Engine::Ref<Engine::AText> _unlockedMultiplierText;
    using Level = Di::Level<OrchardBonusSlotProgressView>;
    using References = Engine::References<
        &OrchardBonusSlotProgressView::_progressRenderer, &OrchardBonusSlotProgressView::_lockedState,
        &OrchardBonusSlotProgressView::_unlockedState, &OrchardBonusSlotProgressView::_inProgressState,
        &OrchardBonusSlotProgressView::_unlockedCompletedState, &OrchardBonusSlotProgressView::_unlockedText,
        &OrchardBonusSlotProgressView::_unlockedMultiplierText>;

    void ResetProgress();
    void SetMultiplier(int multiplier);
    // 0 to 1: a rise tweens over 0.5 s, a fall is set at once.
    void SetProgress(float progress);
    void SetProgressImmediately(float width);
    void SetState(bool isBetEligible, bool isBonusInProgress);
    void SetState(State state);
    float ProgressFullWidth() const { return _progressFullWidth; }

protected:
    void OnStart() override;

private:
    float Width() const;

    int _multiplier = -1;
    float _progress = 0;
    float _progressFullWidth = 0;
    float _fullCentreX = 0;
    Engine::NotCopied<Tween::Tweener> _progressTween;
};

}  // namespace Tovak::SlotClient
