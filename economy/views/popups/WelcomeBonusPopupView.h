#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/popups/RewardPopUpViews.h"
#include "onboarding/contracts/IPostTutorialService.h"

namespace Tovak::Application::Views {

// A new player's welcome bonus, the onboarding configuration's: the local balances are lowered by it as the
// pop-up opens, and its tokens raise them again as they land, so the HUD counts up to what it showed. No
// server call is made.
class WelcomeBonusPopupView : public Application::WelcomeBonusPopupView {
public:
    void Init(Di::Optional<IPostTutorialService> postTutorialService) {
        postTutorialService_ = std::move(postTutorialService);
    }
    using Level = Di::Level<WelcomeBonusPopupView, Application::WelcomeBonusPopupView>;
    using Injection = Di::Method<&WelcomeBonusPopupView::Init>;

    void Open() override;
    // Currencies through SinkCurrency, anything else through SinkItem.
    void SinkReward(const std::vector<Api::RewardItem>& reward);

private:
    std::shared_ptr<IPostTutorialService> postTutorialService_;
};

}  // namespace Tovak::Application::Views
