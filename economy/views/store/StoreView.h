#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/IStoreViewModel.h"
#include "economy/views/store/StoreItemView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application {

// A store list: the packs set where the list is built, each filled from the store's catalogue by its id and
// in the list's currency; a tap on a pack's buy button raises OnItemBuy with that pack. Stands in for the
// store's own list until the store is built. Main thread only.
class StoreView : public Engine::Component {
public:
    std::vector<Engine::Ref<StoreItemView>> _items;
    bool _isSoftCurrency = false;
    using Level = Di::Level<StoreView>;
    using References = Engine::References<&StoreView::_items>;

    void Init(std::shared_ptr<IStoreViewModel> storeViewModel) {
        storeViewModel_ = std::move(storeViewModel);
    }
    using Injection = Di::Method<&StoreView::Init>;

    // Fills every pack whose id the catalogue knows; a pack it does not know is logged and hidden, so
    // nothing can be bought without an item.
    void Populate();
    // Switches every pack's buy button.
    void Interactable(bool interactable);
    Core::Event<StoreItemView&>& OnItemBuy() { return *onItemBuy_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IStoreViewModel> storeViewModel_;
    Engine::NotCopied<Core::Event<StoreItemView&>> onItemBuy_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::Application
