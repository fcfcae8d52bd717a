/*
 * Adapts single store tabs by overriding how a panel fills or how it answers a buy. The fills let
 * StoreView::Populate go first and then add what the tab needs from the catalogue or the
 * inventory. The auto-daub panel works the other way round: it decides first and passes a
 * permitted buy on to StoreView.
 */
#include "economy/views/store/StoreTabPanels.h"

#include <string>

#include "collections/contracts/IMomentsViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/views/store/PackItemView.h"
#include "framework/utils/NumericUtils.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void StorePackView::Populate() {
    // Left before the base fill, so without an album the panel stays as it was.
    if (momentsViewModel_ == nullptr || !momentsViewModel_->MomentsAvailableForPlayer() ||
        momentsViewModel_->Album() == nullptr) {
        return;
    }
    StoreView::Populate();
    for (const Engine::Ref<StoreItemView>& ref : _items) {
        StoreItemView* item = ref.Get();
        if (item == nullptr) {
            continue;
        }
        // The lookup goes by id and the panel's currency, so a product under another currency
        // counts as missing.
        const bool found = StoreViewModel != nullptr && StoreViewModel->GetStoreItem(item->Id(), _currency) != nullptr;
        item->SetActive(found);
        if (!found) {
            continue;
        }
        if (!StoreViewModel->IsBundleAvailable(item->Id())) {
            item->SetActive(false);
        } else if (auto* pack = dynamic_cast<PackItemView*>(item); pack != nullptr && pack->Order > 0) {
            // An Order of zero or less leaves the tile at its present place.
            item->Object().SetSiblingIndex(pack->Order);
        }
    }
}

void StorePowerUpView::Populate() {
    StoreView::Populate();
    for (const Engine::Ref<RewardItemView>& ref : _powerUpItems) {
        if (RewardItemView* owned = ref.Get()) {
            owned->SetAmountValue(static_cast<int>(inventoryViewModel_->GetQuantity(owned->ItemId())));
        }
    }
}

void StoreAutoDaubView::ItemBuy(StoreItemView& item) {
    const int freeLevel = inventoryViewModel_->FreeAutoDaubLevel();
    // With a free level of 10, a player at level 9 gets the notice and one at level 10 buys.
    if (inventoryViewModel_->Level().Value() >= freeLevel) {
        StoreView::ItemBuy(item);
        return;
    }
    infoPopUps_->Add(genericPopUpViewModel_
                         ->ShowInfoPopUp("ATTENTION",
                                         "You currently have FREE daub hint activated until Level " +
                                             std::to_string(freeLevel),
                                         std::string("Yes"), {})
                         .Subscribe());
}

void StoreAutoDaubView::OnDestroy() {
    // Ends the subscriptions to the notices before the base's own teardown.
    infoPopUps_->Dispose();
    StoreView::OnDestroy();
}

void StoreLuckyCoinsView::Populate() {
    StoreView::Populate();
    if (Engine::AText* balance = _balanceText.Get()) {
        balance->SetText(
            Framework::NumericUtils::CreditFormat(static_cast<float>(inventoryViewModel_->LuckyCoins().Value())));
    }
}

}  // namespace Tovak::Application::Views
