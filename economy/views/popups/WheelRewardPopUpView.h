#pragma once

#include <memory>

#include "app/contracts/ISupportService.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/popups/RewardPopUpViews.h"
#include "platform/core/Event.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The prize wheel's gift: a gift card of so many dollars, or the credits shown instead. Collecting takes the
// credits; the gift-card button opens the support desk's ticket and, once it is sent, takes the gift card and
// closes. The player chooses once: after either path has started the other does nothing.
class WheelRewardPopUpView : public Application::WheelRewardPopUpView {
public:
    Engine::Ref<Engine::Label> _amazonGiftCardValue;
    Engine::Ref<Engine::Button> _giftCardButton;

    void Init(Di::Optional<IRewardViewModel> rewardViewModel, Di::Optional<ISupportService> supportService) {
        rewardViewModel_ = std::move(rewardViewModel);
        supportService_ = std::move(supportService);
    }
    using Level = Di::Level<WheelRewardPopUpView, Application::WheelRewardPopUpView>;
    using Injection = Di::Method<&WheelRewardPopUpView::Init>;
    using References = Engine::References<&WheelRewardPopUpView::_amazonGiftCardValue,
                                          &WheelRewardPopUpView::_giftCardButton>;

    void SetData(const Api::BonusReward& bonusReward) override;
    // "$25": a whole value without decimals.
    void SetData(double giftCardValue);
    void GiftCardPressed();
    void OnSupportContacted();

protected:
    void OnStart() override;
    void OnDestroy() override;
    void Collect() override;

private:
    enum class Choice { None, Credits, GiftCard };

    // The reward of the last SetData; an empty one before.
    const Api::BonusReward& ShownReward() const;

    std::shared_ptr<IRewardViewModel> rewardViewModel_;
    std::shared_ptr<ISupportService> supportService_;
    // Copies of the rewards set, shared by a copy of the view as they are never changed in place; the
    // alternative (the credits) is null when the reward has none.
    std::shared_ptr<const Api::BonusReward> bonusReward_;
    std::shared_ptr<const Api::BonusReward> alternativeReward_;
    Choice choice_ = Choice::None;
    Engine::NotCopied<Core::EventConnection> ticketSent_;
};

}  // namespace Tovak::Application::Views
