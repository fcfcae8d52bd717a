/*
 * Declares a calendar tile that reports presses but decides nothing itself: the owning pop-up sets
 * the payout and state, listens to the claim event and subscribes to the unlock and collect
 * sequences. The parts filled in through the references may be unset, and the methods check for
 * that before using them.
 */
#pragma once

#include <vector>

#include "economy/views/daily/LogInBonusItemViews.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// One day of the seven-day log-in bonus: its payout and its look, the animator's "state": locked (0),
// today's, claimable (1), claiming (2) or claimed (-1). Its claim button raises Claim.
class LogInBonusDayView : public Framework::ADisposableView {
public:
    static constexpr const char* State = "state";
    // These numbers go to the animator unchanged, so renumbering them means changing its
    // transitions too.
    enum : int { Claimed = -1, Locked = 0, Unlocked = 1, Claiming = 2 };

    // Handed to the audio service when the tile unlocks, so it counts from that moment and comes
    // on top of the unlock delay.
    float _unlockSoundDelay = 1;
    std::vector<Engine::Ref<LogInBonusItemView>> _rewardItemViews;
    Engine::Ref<Engine::Transform> _dayTarget;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Engine::Animator> _animator;

    // The dependency is optional; Collect skips its use when none was injected.
    void Init(Di::Optional<Framework::IFlyingTokenViewModel> flyingTokens) {
        flyingTokens_ = std::move(flyingTokens);
    }
    using Level = Di::Level<LogInBonusDayView, Framework::ADisposableView>;
    using Injection = Di::Method<&LogInBonusDayView::Init>;
    using References =
        Engine::References<&LogInBonusDayView::_rewardItemViews, &LogInBonusDayView::_dayTarget,
                           &LogInBonusDayView::_claimButton, &LogInBonusDayView::_animator>;

    Core::Event<>& Claim() { return *claim_; }
    void SetPayout(const std::vector<Api::RewardItem>& items);
    void SetLockedState();
    // Today's tile turns claimable after the delay; its unlock sound follows.
    Rx::Observable<Rx::Unit> SetUnlockedState(float delaySeconds);
    void SetClaimState();
    void SetClaimedState();
    Rx::Observable<Rx::Unit> Collect();
    // May be null when the reference is unset; the pop-up hands it to the progress view's Collect.
    Engine::Transform* GetDayTarget() const { return _dayTarget.Get(); }
    int CurrentState() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // Only the unlocked state passes true for interactable, so a tile takes presses in no other
    // state.
    void SetState(bool interactable, int state);

    std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokens_;
    Engine::NotCopied<Core::Event<>> claim_;
    // Made in OnStart and cut in OnDestroy, as its handler points back to this tile.
    Engine::NotCopied<Core::EventConnection> pressed_;
};

}  // namespace Tovak::Application::Views
