#pragma once

#include <vector>

#include "economy/contracts/popups/RewardView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

// A reward view that folds a payout of two or more rewards into one combined picture: the item views are
// hidden and the picture shows instead. A payout with fewer than two rewards of a positive amount shows as
// the plain reward view shows it.
class PartnersRewardView : public RewardView {
public:
    Engine::Ref<Engine::SceneObject> _combinedRewardsView;

    using Level = Di::Level<PartnersRewardView, RewardView>;
    using References = Engine::References<&PartnersRewardView::_combinedRewardsView>;

    void SetPayout(const std::vector<Api::RewardItem>& items) override;
    void SetPayout(const std::vector<Framework::InventoryItem>& items) override;

    bool ShowsCombined() const { return combined_; }

private:
    void ShowCombined(bool combined);

    bool combined_ = false;
};

}  // namespace Tovak::Application::Views
