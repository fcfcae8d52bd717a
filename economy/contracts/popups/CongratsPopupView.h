#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/store/StoreItemView.h"
#include "framework/contracts/InventoryItem.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application {

// The congratulation after a store purchase, with the purchase sound. Its template holds one item view per
// product of its kind; SetData shows the one of the bought product, filled from the store item, and hides
// the others. Views of a kind with more to show derive from it.
class CongratsPopupView : public Framework::GenericPopUpView {
public:
    std::vector<Engine::Ref<StoreItemView>> _items;
    using Level = Di::Level<CongratsPopupView, Framework::GenericPopUpView>;
    using References = Engine::References<&CongratsPopupView::_items>;

    Framework::AudioItem AppearanceSound() const override { return Framework::AudioItem::ShopPurchase; }
    // Called by the overlay before the pop-up opens, with what the purchase gave.
    virtual void SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                         const std::vector<Framework::InventoryItem>& items);
};

}  // namespace Tovak::Application
