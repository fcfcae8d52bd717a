/*
 * Takes a pack purchase from the tap to the unlocking of the list. OnStart links the store's buy
 * event to ItemBuy, and Open fills the store and shows the packs that have a store item. ItemBuy
 * locks the list, and each path through its callback unlocks it again while the pop-up lives.
 */
#include "bingo/views/popups/NotEnoughLuckyCoinsPopUpView.h"

#include <memory>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"

namespace Tovak::BingoClient {

void NotEnoughLuckyCoinsPopUpView::OnStart() {
    APopUpView::OnStart();
    if (Application::StoreView* store = _store.Get()) {
        *_itemBuy = store->OnItemBuy().Connect([this](Application::StoreItemView& item) { ItemBuy(item); });
    }
}

// Assigning an empty connection lets go of the buy handler, which captures this.
void NotEnoughLuckyCoinsPopUpView::OnDestroy() {
    *_itemBuy = {};
    APopUpView::OnDestroy();
}

void NotEnoughLuckyCoinsPopUpView::Open() {
    APopUpView::Open();
    if (Application::StoreView* store = _store.Get()) {
        store->Populate();
        // Only what the catalogue sells is offered.
        for (const Engine::Ref<Application::StoreItemView>& ref : store->_items) {
            if (Application::StoreItemView* item = ref.Get()) {
                // Set both ways, so a pack hidden at one opening returns at a later one if it then
                // has a store item.
                item->SetActive(item->StoreItem() != nullptr);
            }
        }
    }
}

void NotEnoughLuckyCoinsPopUpView::SetStoreInteractable(bool interactable) {
    if (Application::StoreView* store = _store.Get()) {
        store->Interactable(interactable);
    }
}

void NotEnoughLuckyCoinsPopUpView::ItemBuy(Application::StoreItemView& item) {
    Framework::Log::Warn("NotEnoughLuckyCoinsPopUpView::ItemBuy(): " + item.Id());
    // Locked before Purchase is called, so a second tap cannot start another purchase, and a
    // callback that ran at once would still unlock after the lock.
    SetStoreInteractable(false);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::store_button_pressed,
                                    Framework::AnalyticsData{{"shop_item_id", item.Id()}});
    // The purchase may end after the pop-up has gone: the callback touches only what still lives.
    Engine::Ref<NotEnoughLuckyCoinsPopUpView> self(this);
    Engine::Ref<Application::StoreItemView> bought(item);
    _storeViewModel->Purchase(
        item.StoreItem(), item.IsSoftCurrency(),
        [self, bought](bool success, const std::shared_ptr<const Application::IPurchaseResult>&) {
            if (!self) {
                return;
            }
            Application::StoreItemView* pack = bought.Get();
            // Without a success or a living pack there is no collect to wait for, so the list
            // unlocks right away.
            if (!success || pack == nullptr) {
                self->SetStoreInteractable(true);
                return;
            }
            // Collect emits at once for a pack without a clip, so the unlock does not depend on an
            // animation.
            pack->Collect()
                .Subscribe([self](Rx::Unit) {
                    if (self) {
                        self->SetStoreInteractable(true);
                    }
                })
                .AddTo(*self);
        });
}

}  // namespace Tovak::BingoClient
