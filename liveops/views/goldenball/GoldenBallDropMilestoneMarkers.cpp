/*
 * Drives the track's reward markers through their animators, with instant paths for restoring a
 * state and timed ones for collecting. A marker's collected state lives in the animator's flag,
 * which Collected reads back, so there is no second copy to keep in step. The task versions let a
 * caller wait for the tokens or the final grant.
 */
#include "liveops/views/goldenball/GoldenBallDropMilestoneMarkers.h"

#include "economy/contracts/popups/RewardView.h"
#include "platform/core/Liveness.h"
#include "platform/core/TimeSpan.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Views {

void GoldenBallDropProgressRewardView::SetCollected(bool collected, bool animate) {
    if (!animate) {
        // Rebind comes before the flag, so the flag is set on the restarted animator.
        _animator->Rebind();
        _animator->SetBool("Collected", collected);
        return;
    }
    _animator->SetBool("Collected", collected);
    (void)_rewardView->Collect().Subscribe([] {});
}

Tasks::Task<> GoldenBallDropProgressRewardView::SetCollectedAsync(bool collected, bool animate) {
    if (!animate) {
        SetCollected(collected, false);
        co_return;
    }
    _animator->SetBool("Collected", collected);
    co_await Tasks::ToTask(_rewardView->Collect());
}

void GoldenBallDropProgressRewardView::SetReward(const std::vector<Api::RewardItem>& payout,
                                                 const Api::Unlockable* unlockable) {
    _rewardView->SetUnlockable(unlockable);
    _rewardView->SetPayout(payout);
}

bool GoldenBallDropProgressRewardView::Collected() const {
    return _animator->GetBool("Collected");
}

int GoldenBallDropMainMilestoneRewardView::State() {
    static const int state = Engine::Animator::StringToHash("state");
    return state;
}

void GoldenBallDropMainMilestoneRewardView::Setup(bool collected) {
    _animator->Rebind();
    _animator->SetInteger(State(), collected ? 1 : 0);
}

Tasks::Task<> GoldenBallDropMainMilestoneRewardView::CollectAsync() {
    const Tasks::CancellationToken destroyed = CancelOnDestroy();
    // Try turns a cancelled delay into a result to test, so the coroutine ends before it touches
    // members of a destroyed view. With the defaults the animation starts 0.2 s after the call and
    // RewardGranted is raised 0.6 s later, at 0.8 s.
    if ((co_await Tasks::Try(Tasks::Delay(Core::TimeSpan::FromSeconds(_animationDelay), destroyed)))
            .IsCanceled()) {
        co_return;
    }
    _animator->SetInteger(State(), 1);
    if ((co_await Tasks::Try(Tasks::Delay(Core::TimeSpan::FromSeconds(_delay), destroyed))).IsCanceled()) {
        co_return;
    }
    rewardGranted_->Raise();
}

}  // namespace Tovak::Views
