#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/popups/RewardView.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace Tovak::Api {
class RewardItem;
class Unlockable;
}  // namespace Tovak::Api

namespace Tovak::Views {

// The pull-tab pop-up's bubble of the rewards still to win, shown for some seconds (the animator's "state" 1
// shown, 0 hidden). A show waits until the bubble is active in the hierarchy and a frame more; a second show
// while shown does nothing, and a bubble without rewards never shows. A tap on it, or Hide, hides it at once
// and ends a waiting show quietly.
class PullTabPartyBubble : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Application::RewardView> _rewardView;
    Engine::Ref<Engine::Button> _clickButton;
    using Level = Di::Level<PullTabPartyBubble, Framework::ADisposableView>;
    using References = Engine::References<&PullTabPartyBubble::_animator, &PullTabPartyBubble::_rewardView,
                                          &PullTabPartyBubble::_clickButton>;

    void SetData(const std::vector<Api::RewardItem>& rewards, const Api::Unlockable* unlockable);
    // Ends when the bubble hides again, or at once when it does not show.
    Tasks::Task<> Show(int seconds, Tasks::CancellationToken token);
    void Hide();
    bool IsShown() const { return _isShown; }
    int ActiveRewardsCount() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetState(bool shown);
    Tasks::CancellationTokenSource& DelaySource();

    bool _isShown = false;
    Engine::NotCopied<std::unique_ptr<Tasks::CancellationTokenSource>> _delayCts;
    Engine::NotCopied<Core::EventConnection> click_;
};

}  // namespace Tovak::Views
