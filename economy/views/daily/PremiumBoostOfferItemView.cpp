/*
 * Works out the tile's visibility afresh from the boost's current state, both on its change event
 * and after each Populate, so neither has to come first.
 */
#include "economy/views/daily/PremiumBoostOfferItemView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void PremiumBoostOfferItemView::OnStart() {
    StoreOfferItemView::OnStart();
    if (premiumBoost_) {
        *stateChanged_ = premiumBoost_->StateChanged().Connect([this] { UpdateState(); });
    }
}

void PremiumBoostOfferItemView::OnDestroy() {
    StoreOfferItemView::OnDestroy();
    stateChanged_->Disconnect();
}

void PremiumBoostOfferItemView::Populate() {
    StoreOfferItemView::Populate();
    UpdateState();
}

void PremiumBoostOfferItemView::UpdateState() {
    // With no boost injected the tile hides.
    Object().SetActive(premiumBoost_ && premiumBoost_->IsEnabled() && !premiumBoost_->IsActive());
}

}  // namespace Tovak::Application::Views
