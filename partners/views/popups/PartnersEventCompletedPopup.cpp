/*
 * Fills the grand prize pop-up and takes it from opening to its removal. SetReward gives the
 * payout to the reward view and the text line, Collect runs the close action, and the end of the
 * close animation starts the timer that destroys the object.
 */
#include "partners/views/popups/PartnersEventCompletedPopup.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "framework/contracts/IAudioService.h"
#include "partners/views/PartnersKit.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Application::Views {

void PartnersEventCompletedPopup::SetReward(const Api::BonusReward& bonusReward) {
    // Keeps a copy, so Reward() does not depend on the caller's message; it is null until the
    // first SetReward.
    _bonusReward = std::make_shared<const Api::BonusReward>(bonusReward);
    const std::vector<Api::RewardItem> payout(bonusReward.payout().begin(), bonusReward.payout().end());
    if (_rewardView) {
        _rewardView->SetPayout(payout);
        _rewardView->SetUnlockable(bonusReward.unlockables_size() > 0 ? &bonusReward.unlockables(0)
                                                                      : nullptr);
    }
    // The line tells what the combined picture holds; the tiles say it themselves.
    if (_payoutText) {
        _payoutText->SetText(PartnersKit::PayoutText(payout));
        // ShowsCombined is asked after SetPayout above, so it answers for this payout. Without a
        // reward view the line stays hidden.
        _payoutText->Object().SetActive(_rewardView && _rewardView->ShowsCombined());
    }
}

void PartnersEventCompletedPopup::Open() {
    ARewardPopUpView::Open();
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::OneYearCakeGift);
    }
}

Rx::Observable<Rx::Unit> PartnersEventCompletedPopup::PlayCollectAnimation() {
    // Without a reward view this gives one unit at once, so whoever waits for the animation can go
    // on.
    return _rewardView ? _rewardView->Collect() : Rx::Observable<>::ReturnUnit();
}

void PartnersEventCompletedPopup::Collect() {
    ARewardPopUpView::Collect();
    // The close action claims the grand prize: taken out before it runs, so that a second press, or the
    // pop-up's own closing, never runs it again.
    if (DoOnClose) {
        const std::function<void()> action = std::exchange(DoOnClose, nullptr);
        action();
    }
}

void PartnersEventCompletedPopup::OnCloseAnimationFinished() {
    ARewardPopUpView::OnCloseAnimationFinished();
    // The timer's handler captures this, so destroying_ holds it and OnDestroy can cancel it if
    // the pop-up goes earlier.
    destroying_->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(DestroyDelay)).Subscribe([this](std::int64_t) {
            Object().Destroy();
        }));
}

void PartnersEventCompletedPopup::OnDestroy() {
    destroying_->Dispose();
    ARewardPopUpView::OnDestroy();
}

}  // namespace Tovak::Application::Views
