#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/popups/OfferPopUpViews.h"
#include "economy/contracts/popups/RewardView.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Application::Views {

// The congratulation after buying the premium boost: what the boost gives, from its store item; what the
// purchase reported is not shown, since the boost pays with the daily bonus.
class PremiumBoostCongratsPopupView : public Application::CongratsPopupView {
public:
    Engine::Ref<RewardView> _rewardView;

    using Level = Di::Level<PremiumBoostCongratsPopupView, Application::CongratsPopupView>;
    using References = Engine::References<&PremiumBoostCongratsPopupView::_rewardView>;

    void SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                 const std::vector<Framework::InventoryItem>& items) override;
};

}  // namespace Tovak::Application::Views
