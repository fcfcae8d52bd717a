#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/store/StoreItemView.h"
#include "economy/contracts/store/StoreToggleView.h"
#include "framework/contracts/ApiTypes.h"
#include "framework/contracts/StoreType.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application {

class IStoreViewModel;

// A store list: its fixed items, each filled from the catalogue by its product id under the list's
// currency; a press on an item's buy button raises OnItemBuy with the item. Main thread only.
class StoreView : public Framework::ADisposableView {
public:
    std::vector<Engine::Ref<StoreItemView>> _items;
    // The panel's tab look; the toggles of the template drive it.
    Engine::Ref<StoreToggleView> _toggle;
    Api::ItemId _currency{};  // None
    Framework::StoreType _storeType = Framework::StoreType::Any;
    using Level = Di::Level<StoreView, Framework::ADisposableView>;
    using References = Engine::References<&StoreView::_items, &StoreView::_toggle>;

    void Init(std::shared_ptr<IStoreViewModel> storeViewModel) { StoreViewModel = std::move(storeViewModel); }
    using Injection = Di::Method<&StoreView::Init>;

    std::shared_ptr<IStoreViewModel> StoreViewModel;

    Framework::StoreType StoreType() const { return _storeType; }
    // Every item's buy button.
    virtual void Interactable(bool interactable);
    Core::Event<StoreItemView&>& OnItemBuy() { return *onItemBuy_; }
    virtual void ItemBuy(StoreItemView& item);
    // Binds and fills every fixed item the catalogue has; one it lacks is logged and keeps its template
    // state.
    virtual void Populate();

protected:
    void OnStart() override;
    void OnDestroy() override;

    // Raises OnBuy's subscribers for an item this panel did not make from its template.
    Core::EventConnection Listen(StoreItemView& item);

private:
    Engine::NotCopied<Core::Event<StoreItemView&>> onItemBuy_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::Application
