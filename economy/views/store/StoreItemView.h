#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/contracts/IStoreItem.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// One pack of a store list: the product id and the amount it grants set where the list is built, its price
// filled from the store, a buy button, and a collect clip that plays once the pack is bought. Stands
// in for the store's own item view until the store is built. Main thread only.
class StoreItemView : public Engine::Component {
public:
    std::string _id;
    int _amount = 0;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::AText> _priceText;
    Engine::Ref<Engine::Animation> _collectAnimation;
    using Level = Di::Level<StoreItemView>;
    using References = Engine::References<&StoreItemView::_buyButton, &StoreItemView::_priceText,
                                          &StoreItemView::_collectAnimation>;

    const std::string& Id() const { return _id; }
    int Amount() const { return _amount; }
    // None until the list is filled.
    const std::shared_ptr<const IStoreItem<IStoreCustomData>>& StoreItem() const { return storeItem_; }
    bool IsSoftCurrency() const { return isSoftCurrency_; }

    // Shows the item's price: its coins in soft currency, else the platform store's price text. A real-money
    // item the platform does not offer (no price text) shows no price and no buy button.
    void SetStoreItem(std::shared_ptr<const IStoreItem<IStoreCustomData>> item, bool softCurrency,
                      const std::optional<std::string>& localizedPrice);
    void SetInteractable(bool interactable);
    // Plays the collect clip from its start; emits and completes one frame after the clip's length (at
    // once without a clip).
    Rx::Observable<Rx::Unit> Collect();

private:
    std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem_;
    bool isSoftCurrency_ = false;
};

}  // namespace Tovak::Application
