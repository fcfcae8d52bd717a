#pragma once

#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/tasks/Task.h"

namespace Tovak::Api {
class RewardItem;
class Unlockable;
}  // namespace Tovak::Api

namespace Tovak::Application {
class RewardView;
}  // namespace Tovak::Application

namespace Tovak::Views {

// One reward marker of the milestone track: a milestone's payout, and its animator's "Collected" flag.
class GoldenBallDropProgressRewardView : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Application::RewardView> _rewardView;
    Engine::Ref<Engine::Animator> _animator;
    using Level = Di::Level<GoldenBallDropProgressRewardView>;
    using References = Engine::References<&GoldenBallDropProgressRewardView::_rewardView,
                                          &GoldenBallDropProgressRewardView::_animator>;

    // Without animation the animator starts over with the flag; with it the payout's tokens fly too.
    void SetCollected(bool collected, bool animate);
    // Ends when the tokens have flown (at once without animation).
    Tasks::Task<> SetCollectedAsync(bool collected, bool animate);
    void SetReward(const std::vector<Api::RewardItem>& payout, const Api::Unlockable* unlockable);
    bool Collected() const;
};

// The track's last milestone at its top: "state" 1 collected, 0 not. Collecting plays its animation after
// `_animationDelay` seconds and tells RewardGranted `_delay` seconds later; neither follows once destroyed.
class GoldenBallDropMainMilestoneRewardView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Animator> _animator;
    float _delay = 0.6f;
    float _animationDelay = 0.2f;
    using Level = Di::Level<GoldenBallDropMainMilestoneRewardView, Framework::ADisposableView>;
    using References = Engine::References<&GoldenBallDropMainMilestoneRewardView::_animator>;

    static int State();

    void Setup(bool collected);
    Tasks::Task<> CollectAsync();
    Core::Event<>& RewardGranted() { return *rewardGranted_; }

private:
    Engine::NotCopied<Core::Event<>> rewardGranted_;
};

}  // namespace Tovak::Views
