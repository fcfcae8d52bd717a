/*
 * Ties the packs of a store list to one purchase event and fills them from the store's view model.
 * OnStart hooks the buy buttons and OnDestroy drops those connections, while Populate decides
 * which packs show and hold a store item. Until Populate has given a pack its item, a tap on it
 * raises nothing.
 */
#include "economy/views/store/StoreView.h"

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application {

void StoreView::OnStart() {
    for (const Engine::Ref<StoreItemView>& ref : _items) {
        StoreItemView* item = ref.Get();
        if (item == nullptr || !item->_buyButton) {
            continue;
        }
        // The handler holds a Ref and looks the pack up again at each tap, so a pack that is gone
        // by then is passed over.
        Engine::Ref<StoreItemView> tapped(item);
        connections_->push_back(item->_buyButton->OnClick().Connect([this, tapped] {
            if (StoreItemView* pack = tapped.Get(); pack != nullptr && pack->StoreItem() != nullptr) {
                onItemBuy_->Raise(*pack);
            }
        }));
    }
}

void StoreView::OnDestroy() {
    // The handlers capture this, so their connections must go with the view.
    connections_->clear();
}

void StoreView::Populate() {
    for (const Engine::Ref<StoreItemView>& ref : _items) {
        StoreItemView* item = ref.Get();
        if (item == nullptr) {
            continue;
        }
        std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem =
            storeViewModel_ != nullptr ? storeViewModel_->GetStoreBundleItem(item->Id()) : nullptr;
        if (storeItem == nullptr) {
            Framework::Log::Error("Cannot find Store Item for '" + item->Id() + "', ignored.");
            item->Object().SetActive(false);
            continue;
        }
        // storeViewModel_ cannot be null here: without it storeItem is null and the loop has
        // already moved on.
        item->SetStoreItem(std::move(storeItem), _isSoftCurrency, storeViewModel_->GetLocalizedPrice(item->Id()));
        item->Object().SetActive(true);
    }
}

void StoreView::Interactable(bool interactable) {
    for (const Engine::Ref<StoreItemView>& ref : _items) {
        if (StoreItemView* item = ref.Get()) {
            item->SetInteractable(interactable);
        }
    }
}

}  // namespace Tovak::Application
