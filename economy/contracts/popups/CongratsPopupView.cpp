/*
 * Hides every item view, then fills and shows the one whose id equals the bought product's.
 */
#include "economy/contracts/popups/CongratsPopupView.h"

#include "framework/logging/Log.h"

namespace Tovak::Application {

void CongratsPopupView::SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                                const std::vector<Framework::InventoryItem>& /*items*/) {
    for (const Engine::Ref<StoreItemView>& ref : _items) {
        if (StoreItemView* item = ref.Get()) {
            item->SetActive(false);
        }
    }
    // Checked after the hiding, so a null item leaves no view from an earlier call on show.
    if (storeItem == nullptr) {
        return;
    }
    for (const Engine::Ref<StoreItemView>& ref : _items) {
        StoreItemView* item = ref.Get();
        if (item == nullptr || item->Id() != storeItem->Id()) {
            continue;
        }
        item->SetActive(true);
        item->SetData(nullptr, storeItem);
        item->Populate();
        // The first match wins; another view with the same id stays hidden.
        return;
    }
    // A template without item views is allowed and gives no warning.
    if (!_items.empty()) {
        Framework::Log::Warn("CongratsPopupView: no item view for '" + storeItem->Id() + "'.");
    }
}

}  // namespace Tovak::Application
