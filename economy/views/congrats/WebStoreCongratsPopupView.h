#pragma once

#include <vector>

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

// The reward pop-up of a web-shop purchase: its payout, the eggs panel when it holds an eggs pack, and one
// package picture by what it holds (credits and power-ups, power-ups, credits, or the offers one).
class WebStoreCongratsPopupView final : public BonusRewardPopUpView {
public:
    Engine::Ref<Engine::SceneObject> _eggsContentPanel;
    Engine::Ref<Engine::SceneObject> _bingoCreditsPackage;
    Engine::Ref<Engine::SceneObject> _powerUpsPackage;
    Engine::Ref<Engine::SceneObject> _offersPackage;
    using Level = Di::Level<WebStoreCongratsPopupView, BonusRewardPopUpView>;
    using References =
        Engine::References<&WebStoreCongratsPopupView::_eggsContentPanel, &WebStoreCongratsPopupView::_bingoCreditsPackage,
                           &WebStoreCongratsPopupView::_powerUpsPackage, &WebStoreCongratsPopupView::_offersPackage>;

    void SetPayout(const std::vector<Api::RewardItem>& payout) override;
};

}  // namespace Tovak::Application::Views
