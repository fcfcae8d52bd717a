/*
 * Drives a fixed list of item views as one panel. Starting connects to every item's buy event, and
 * a press travels from the item through ItemBuy to the panel's own event. Populate binds catalogue
 * items to the views by product id.
 */
#include "economy/contracts/store/StoreView.h"

#include "economy/contracts/IStoreViewModel.h"
#include "framework/logging/Log.h"

namespace Tovak::Application {

void StoreView::OnStart() {
    ADisposableView::OnStart();
    for (const Engine::Ref<StoreItemView>& ref : _items) {
        if (StoreItemView* item = ref.Get()) {
            connections_->push_back(Listen(*item));
        }
    }
}

void StoreView::OnDestroy() {
    connections_->clear();
    ADisposableView::OnDestroy();
}

// The handler captures this panel, so the returned connection has to be kept and dropped before
// the panel goes. It calls the virtual ItemBuy, which lets a derived panel step in.
Core::EventConnection StoreView::Listen(StoreItemView& item) {
    return item.OnBuy().Connect([this](StoreItemView& bought) { ItemBuy(bought); });
}

void StoreView::ItemBuy(StoreItemView& item) {
    onItemBuy_->Raise(item);
}

void StoreView::Populate() {
    for (const Engine::Ref<StoreItemView>& ref : _items) {
        StoreItemView* item = ref.Get();
        if (item == nullptr) {
            continue;
        }
        std::shared_ptr<IStoreItem<IStoreItemData>> storeItem =
            StoreViewModel != nullptr ? StoreViewModel->GetStoreItem(item->Id(), _currency) : nullptr;
        if (storeItem == nullptr) {
            Framework::Log::Error("Cannot find Store Item for '" + item->Id() + "', ignored.");
            continue;
        }
        // Binding comes first, as the item's Populate returns at once without a store item.
        item->SetData(this, std::move(storeItem));
        item->Populate();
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
