/*
 * Declares the pop-up that SetData fills from a bonus reward and that leaves the collect animation
 * to its reward view. Its base is the class of the same name in the outer namespace, so the base
 * must be written with its qualifier: the bare name would mean this class itself.
 */
#pragma once

#include "economy/contracts/popups/RewardPopUpViews.h"
#include "economy/contracts/popups/RewardView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Application::Views {

// The premium boost's mega reward: its payout, the streak that earned it and its multiplier; collecting
// flies the payout's tokens.
class PremiumBoostRewardPopupView : public Application::PremiumBoostRewardPopupView {
public:
    // This and the two texts may each be unset, since they are checked before use.
    Engine::Ref<RewardView> _rewardView;
    Engine::Ref<Engine::AText> _textStreak;
    Engine::Ref<Engine::AText> _textMultiplier;

    using Level = Di::Level<PremiumBoostRewardPopupView, Application::PremiumBoostRewardPopupView>;
    using References = Engine::References<&PremiumBoostRewardPopupView::_rewardView,
                                          &PremiumBoostRewardPopupView::_textStreak,
                                          &PremiumBoostRewardPopupView::_textMultiplier>;

    // The sound is fixed and does not depend on the reward.
    Framework::AudioItem AppearanceSound() const override {
        return Framework::AudioItem::RewardPopupAppearance;
    }
    void SetData(const Api::BonusReward& bonusReward) override;

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;
};

}  // namespace Tovak::Application::Views
