#include "liveops/views/pulltab/PullTabPartyBubble.h"

#include <functional>
#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Try.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Views {

void PullTabPartyBubble::SetData(const std::vector<Api::RewardItem>& rewards,
                                 const Api::Unlockable* unlockable) {
    if (_rewardView) {
        _rewardView->SetPayout(rewards);
        _rewardView->SetUnlockable(unlockable);
    }
}

int PullTabPartyBubble::ActiveRewardsCount() const {
    return _rewardView ? _rewardView->ActiveRewardsCount : 0;
}

Tasks::Task<> PullTabPartyBubble::Show(int seconds, Tasks::CancellationToken token) {
    if (ActiveRewardsCount() == 0) {
        co_return;
    }
    Tasks::CancellationTokenSource linked =
        Tasks::CancellationTokenSource::CreateLinkedTokenSource({DelaySource().Token(), token});
    if (_isShown || linked.IsCancellationRequested()) {
        co_return;
    }
    // Hide, at the latest when the bubble is destroyed, replaces the source this one watches.
    const Tasks::CancellationToken own = DelaySource().Token();
    const Core::LivenessToken alive = Token();
    // Built before the await: GCC 12 destroys a temporary made inside a co_await expression twice.
    std::function<bool()> active = [this, alive] { return alive && Object().ActiveInHierarchy(); };
    Tasks::Task<> waiting = Tasks::WaitUntil(std::move(active), linked.Token());
    const Tasks::Outcome<> shown = co_await Tasks::Try(std::move(waiting));
    if (!shown.Succeeded() || !alive || linked.IsCancellationRequested()) {
        co_return;
    }
    Tasks::Task<> frame = Tasks::NextFrame(linked.Token());
    co_await Tasks::Try(std::move(frame));
    if (!alive || linked.IsCancellationRequested()) {
        co_return;
    }
    SetState(true);
    Tasks::Task<> delay = Tasks::Delay(Core::TimeSpan::FromSeconds(seconds), linked.Token());
    co_await Tasks::Try(std::move(delay));
    if (alive && !own.IsCancellationRequested() && _isShown) {
        SetState(false);
    }
}

void PullTabPartyBubble::Hide() {
    if (*_delayCts) {
        (*_delayCts)->Cancel();
        _delayCts->reset();
    }
    SetState(false);
}

void PullTabPartyBubble::OnStart() {
    Framework::ADisposableView::OnStart();
    if (_clickButton) {
        *click_ = _clickButton->OnClick().Connect([this] { Hide(); });
    }
}

void PullTabPartyBubble::OnDestroy() {
    click_->Disconnect();
    Hide();
    Framework::ADisposableView::OnDestroy();
}

void PullTabPartyBubble::SetState(bool shown) {
    _isShown = shown;
    if (_animator) {
        _animator->SetInteger("state", shown ? 1 : 0);
    }
}

Tasks::CancellationTokenSource& PullTabPartyBubble::DelaySource() {
    if (!*_delayCts) {
        *_delayCts = std::make_unique<Tasks::CancellationTokenSource>();
    }
    return **_delayCts;
}

}  // namespace Tovak::Views
