#pragma once

#include <vector>

#include "economy/contracts/popups/RewardView.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// The round's summed payout with the multiplier's label ("x 3"), hidden whenever a payout is set.
class MultiplierRewardView : public RewardView {
public:
    Engine::Ref<Engine::SceneObject> _multiplier;
    Engine::Ref<Engine::Label> _multiplierText;

    using Level = Di::Level<MultiplierRewardView, RewardView>;
    using References = Engine::References<&MultiplierRewardView::_multiplier, &MultiplierRewardView::_multiplierText>;

    using RewardView::SetPayout;
    void SetPayout(const std::vector<Api::RewardItem>& items) override;
    // Shown above 1.
    void SetMultiplierData(int multiplier);
    void ResetMultiplier();
};

}  // namespace Tovak::Application::Views
