#pragma once

#include <vector>

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// The hub's reward pop-ups (a milestone's reward, the pending rewards summed): the payout on one line and a
// collect button that runs the hub's collect action; the pop-up goes once it has closed.
class PartnersRewardPopUpView : public Application::BonusRewardPopUpView {
public:
    Engine::Ref<Engine::Label> _payoutText;
    using Level = Di::Level<PartnersRewardPopUpView, Application::BonusRewardPopUpView>;
    using References = Engine::References<&PartnersRewardPopUpView::_payoutText>;

    void SetPayout(const std::vector<Api::RewardItem>& payout) override;
    void OnCloseAnimationFinished() override;
};

}  // namespace Tovak::Application::Views
