#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/IPremiumBoostViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/RewardView.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/time/ITimeService.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::Application::Views {

// The premium boost's panel in one of three looks: nothing (the feature off), the offer (its payout, the
// platform's localized price and the purchase button) or the running boost (its streak, the streak's bar
// and the time left, refreshed every second). The price is the platform store's own text; without one the
// purchase button stays off. A purchase never grants the boost here: its new state comes from the server.
class PremiumBoostStatePanelView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Button> _buttonPurchase;
    std::vector<Engine::Ref<Engine::SceneObject>> _layersActive;
    std::vector<Engine::Ref<Engine::SceneObject>> _layersPurchase;
    Engine::Ref<RewardView> _rewardView;
    Engine::Ref<Engine::AText> _textEndTime;
    Engine::Ref<Engine::AText> _textPrice;
    Engine::Ref<Engine::AText> _textStreak;
    Engine::Ref<Engine::Slider> _progressMegaBonus;

    void Init(std::shared_ptr<IPremiumBoostViewModel> premiumBoost,
              std::shared_ptr<Framework::IInventoryViewModel> inventory,
              std::shared_ptr<IStoreViewModel> store, std::shared_ptr<Framework::ITimeService> time);
    using Level = Di::Level<PremiumBoostStatePanelView, Framework::ADisposableView>;
    using Injection = Di::Method<&PremiumBoostStatePanelView::Init>;
    using References = Engine::References<
        &PremiumBoostStatePanelView::_buttonPurchase, &PremiumBoostStatePanelView::_layersActive,
        &PremiumBoostStatePanelView::_layersPurchase, &PremiumBoostStatePanelView::_rewardView,
        &PremiumBoostStatePanelView::_textEndTime, &PremiumBoostStatePanelView::_textPrice,
        &PremiumBoostStatePanelView::_textStreak, &PremiumBoostStatePanelView::_progressMegaBonus>;

    void UpdateState();
    void UpdateEndTime();
    void OnButtonPurchaseClick();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IPremiumBoostViewModel> premiumBoost_;
    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    std::shared_ptr<IStoreViewModel> store_;
    std::shared_ptr<Framework::ITimeService> time_;
    Engine::NotCopied<Core::EventConnection> stateChanged_;
    Engine::NotCopied<Core::EventConnection> oneSecond_;
    Engine::NotCopied<Core::EventConnection> purchaseClicked_;
    bool purchasing_ = false;
};

}  // namespace Tovak::Application::Views
