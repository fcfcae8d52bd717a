/*
 * Writes a power-up product's badges, name and price, choosing the price path by the coin flag.
 */
#include "economy/views/store/PowerUpItemView.h"

namespace Tovak::Application::Views {

void PowerUpItemView::Populate() {
    if (StoreItem() == nullptr) {
        return;
    }
    PopulateBadges();
    if (Engine::AText* amount = _discountAmountLabel.Get()) {
        amount->SetText(StoreItem()->DisplayName());
    }
    // Coin products stop here, so they never reach PopulateDefaultAmount.
    if (_softCurrency) {
        PopulateCoinsPrice(_defaultPriceLabel);
        return;
    }
    PopulatePrice(_defaultPriceLabel);
    PopulateDefaultAmount();
}

}  // namespace Tovak::Application::Views
