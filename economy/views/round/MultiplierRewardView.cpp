/*
 * Hands a payout to the base view and then hides the multiplier, so SetMultiplierData has to be
 * called after SetPayout for it to show. Either part may be unset and is then skipped.
 */
#include "economy/views/round/MultiplierRewardView.h"

#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void MultiplierRewardView::SetPayout(const std::vector<Api::RewardItem>& items) {
    RewardView::SetPayout(items);
    ResetMultiplier();
}

void MultiplierRewardView::SetMultiplierData(int multiplier) {
    if (_multiplier) {
        _multiplier->SetActive(multiplier > 1);
    }
    if (_multiplierText) {
        _multiplierText->SetText(Core::Format("x {0}", multiplier));
    }
}

void MultiplierRewardView::ResetMultiplier() {
    if (_multiplier) {
        _multiplier->SetActive(false);
    }
}

}  // namespace Tovak::Application::Views
