#pragma once

#include <memory>

#include "framework/popups/ARewardPopUpView.h"
#include "partners/contracts/views/PartnersRewardView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The event's grand prize, once every partnership is complete: its payout in the reward view (one combined
// picture for two or more rewards, then also written on one line). The first collect (or close) runs the
// opener's close action, however often collect is pressed; the pop-up goes a second after it has closed.
class PartnersEventCompletedPopup : public Framework::ARewardPopUpView {
public:
    static constexpr float DestroyDelay = 1;

    Engine::Ref<PartnersRewardView> _rewardView;
    Engine::Ref<Engine::Label> _payoutText;

    using Level = Di::Level<PartnersEventCompletedPopup, Framework::ARewardPopUpView>;
    using References = Engine::References<&PartnersEventCompletedPopup::_rewardView,
                                          &PartnersEventCompletedPopup::_payoutText>;

    void SetReward(const Api::BonusReward& bonusReward);
    const Api::BonusReward* Reward() const { return _bonusReward.get(); }

    void Open() override;
    void OnCloseAnimationFinished() override;

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override;
    void Collect() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const Api::BonusReward> _bonusReward;
    Engine::NotCopied<Rx::SerialDisposable> destroying_;
};

}  // namespace Tovak::Application::Views
