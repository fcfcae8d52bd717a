/*
 * Passes the payout to the reward view, lets that view send the tokens on collecting, and times
 * the end of the closing. A pop-up without a reward view still collects and closes.
 */
#include "economy/contracts/popups/BonusRewardPopUpView.h"

#include <cstdint>
#include <exception>

#include "framework/logging/Log.h"
#include "platform/core/TimeSpan.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application {

void BonusRewardPopUpView::SetPayout(const std::vector<Api::RewardItem>& payout) {
    if (RewardView* view = _rewardView.Get()) {
        view->SetPayout(payout);
    }
}

void BonusRewardPopUpView::Close() {
    // Read before the base Close, because closing collects and the answer would be true
    // afterwards.
    const bool wasCollected = HasCollected();
    Framework::ARewardPopUpView::Close();
    if (!wasCollected) {
        if (RewardView* view = _rewardView.Get()) {
            view->Clear();
        }
    }
}

Rx::Observable<Rx::Unit> BonusRewardPopUpView::PlayCollectAnimation() {
    RewardView* view = _rewardView.Get();
    // With no view the stream completes at once, so whoever waits for the collecting isn't held
    // up.
    return view != nullptr ? view->Collect() : Rx::Observable<>::ReturnUnit();
}

void BonusRewardPopUpView::CloseAnimationActions() {
    const auto wait = Core::TimeSpan::FromSeconds(RewardCloseAnimationDuration);
    // Setting the serial disposable drops an earlier timer, so a repeated call restarts the wait
    // instead of finishing twice.
    closeAnimation_->Set(Rx::Observable<>::Timer(wait).DelayFrame(1).Subscribe(
        [this](std::int64_t) { OnCloseAnimationFinished(); },
        [](std::exception_ptr error) { Framework::Log::Error(error); }));
}

void BonusRewardPopUpView::OnDestroy() {
    // The timer's callback holds this, so it must be stopped before the view goes.
    closeAnimation_->Dispose();
    Framework::ARewardPopUpView::OnDestroy();
}

}  // namespace Tovak::Application
