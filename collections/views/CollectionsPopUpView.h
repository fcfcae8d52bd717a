#pragma once

#include <memory>
#include <string>

#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "collections/views/CollectionListAdapter.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The collections album: the sets of one rarity at a time (tabs plain, silver, gold) with the rarity's
// never-seen, seen and caught counts, a lock over it below the feature's level, and the incubator's place.
// In wild-egg mode only the egg's rarity can be shown, the album cannot be closed, and a tapped animal,
// once confirmed, goes to the selection handler: the album closes when the handler gives a value.
class CollectionsPopUpView : public Application::CollectionsPopUpView {
public:
    static constexpr const char* LockText = "collection feature unlocks at level";

    Engine::Ref<Engine::Label> _neverSeen;
    Engine::Ref<Engine::Label> _seen;
    Engine::Ref<Engine::Label> _collected;
    Engine::Ref<Engine::Toggle> _togglePlain;
    Engine::Ref<Engine::Toggle> _toggleSilver;
    Engine::Ref<Engine::Toggle> _toggleGold;
    Engine::Ref<CollectionListAdapter> _collectionListAdapter;
    Engine::Ref<Engine::SceneObject> _panelEggIncubator;
    Engine::Ref<Engine::SceneObject> _panelWildEgg;
    Engine::Ref<Engine::SceneObject> _lockPanel;
    Engine::Ref<Engine::Label> _lockText;

    void Init(std::shared_ptr<ICollectionsService> collectionsService,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel);
    using Level = Di::Level<CollectionsPopUpView, Application::CollectionsPopUpView>;
    using Injection = Di::Method<&CollectionsPopUpView::Init>;
    using References =
        Engine::References<&CollectionsPopUpView::_neverSeen, &CollectionsPopUpView::_seen,
                           &CollectionsPopUpView::_collected, &CollectionsPopUpView::_togglePlain,
                           &CollectionsPopUpView::_toggleSilver, &CollectionsPopUpView::_toggleGold,
                           &CollectionsPopUpView::_collectionListAdapter,
                           &CollectionsPopUpView::_panelEggIncubator, &CollectionsPopUpView::_panelWildEgg,
                           &CollectionsPopUpView::_lockPanel, &CollectionsPopUpView::_lockText>;

    void DoOnOpen() override;
    // The rarity's tab on and the others off, without their handlers, and its page; an unknown rarity is
    // logged and leaves the page as it is.
    void ShowRarityPage(Api::CollectionItemRarity rarity) override;
    void SetWildEggSelection(Api::CollectionItemRarity rarity, ItemSelected onItemSelectedAsync) override;
    void OnRarityPlainChanged(bool isOn);
    void OnRaritySilverChanged(bool isOn);
    void OnRarityGoldChanged(bool isOn);
    void ShowCollectionPage(Api::CollectionItemRarity rarity);
    void OnItemSelect(const std::string& collectionId, const std::string& collectionItemId);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ICollectionsService> _collectionsService;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    ItemSelected _onItemSelect;
    Engine::NotCopied<Rx::SerialDisposable> _selecting;
};

}  // namespace Tovak::Application::Views
