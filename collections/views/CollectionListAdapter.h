#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/CollectionEntry.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/list/ItemViewsHolder.h"
#include "framework/list/ListAdapter.h"
#include "framework/list/ListData.h"
#include "framework/list/ListParams.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class RewardView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

class CollectionSetView;

// A collection id and an item id: the animal the player tapped in wild-egg mode.
using CollectionItemSelectHandler = std::function<void(const std::string&, const std::string&)>;

// One visible set row: the set's name, its layout in the shown rarity, the rarity's set reward, the
// completed mark and, on a completed set with art, the look-up button. The row loads the set's art and
// lets it go when bound to another set or destroyed.
class CollectionSetViewHolder : public Framework::ItemViewsHolder {
public:
    CollectionSetViewHolder(std::shared_ptr<ICollectionsService> collectionsService,
                            std::shared_ptr<ICollectionsPopUps> popUps);
    ~CollectionSetViewHolder() override;

    void CollectViews() override;
    void UpdateFromModel(std::shared_ptr<const Api::Collection> collection, Api::CollectionItemRarity rarity);
    void SetRarity(Api::CollectionItemRarity rarity);
    void SetOnItemSelect(CollectionItemSelectHandler onItemSelect) {
        _onItemSelect = std::move(onItemSelect);
    }
    void OnItemClick(const Api::CollectionItem& item);
    void ClearSpriteData();
    void OnBeforeDestroy() override;

    CollectionSetView* SetView() const { return _setView.Get(); }
    const std::shared_ptr<const Api::Collection>& Collection() const { return _collection; }

private:
    void OnArt(std::shared_ptr<const CollectionSpriteCollectionItemData> art);

    Engine::Ref<Engine::SceneObject> _loading;
    Engine::Ref<Engine::SceneObject> _completed;
    Engine::Ref<Engine::SceneObject> _silverObject;
    Engine::Ref<Engine::SceneObject> _goldObject;
    Engine::Ref<Engine::SceneObject> _frame;
    Engine::Ref<Engine::SceneObject> _imageLookupButton;
    Engine::Ref<Engine::Label> _name;
    Engine::Ref<RewardView> _rewardView;
    Engine::Ref<CollectionSetView> _setView;
    std::shared_ptr<const Api::Collection> _collection;
    std::shared_ptr<const CollectionSpriteCollectionItemData> _collectionData;
    Api::CollectionItemRarity _rarity{};
    Rx::SerialDisposable _loadingDisposable;
    Rx::SerialDisposable _imageLookupDisposable;
    CollectionItemSelectHandler _onItemSelect;
    std::shared_ptr<ICollectionsService> _collectionsService;
    std::shared_ptr<ICollectionsPopUps> _popUps;
};

// The album's set list: rows recycled as they scroll, pages asked of the collections service while fewer
// than a page's worth of sets lies below the last visible row, until an empty page ends the album.
class CollectionListAdapter : public Framework::ListAdapter<Framework::ListParams, CollectionSetViewHolder> {
public:
    CollectionListAdapter() = default;
    explicit CollectionListAdapter(Framework::ListParams parameters) : ListAdapter(std::move(parameters)) {}
    CollectionListAdapter(const CollectionListAdapter& other) : ListAdapter(other) {}

    void Init(std::shared_ptr<ICollectionsService> collectionsService,
              std::shared_ptr<ICollectionsPopUps> popUps,
              Di::Optional<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen);
    using Level = Di::Level<CollectionListAdapter>;
    using Injection = Di::Method<&CollectionListAdapter::Init>;

    void SetRarity(Api::CollectionItemRarity rarity);
    void SetOnItemSelect(CollectionItemSelectHandler onItemSelect);
    void FetchNextPage();
    void OnDataRetrieved(const std::vector<CollectionEntry>& collections);

    // Made when the list starts.
    std::unique_ptr<Framework::ListData<CollectionEntry>> Data;
    bool IsFetching() const { return _isFetching; }
    bool AllFetched() const { return _allFetched; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    std::unique_ptr<CollectionSetViewHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(CollectionSetViewHolder& holder) override;
    void OnBeforeDestroyViewsHolder(CollectionSetViewHolder& holder) override { holder.OnBeforeDestroy(); }

private:
    void RebindVisible();

    Api::CollectionItemRarity _rarity{};
    bool _isFetching = false;
    bool _allFetched = false;
    Engine::NotCopied<Rx::SerialDisposable> _historyFetchDisposable;
    CollectionItemSelectHandler _onItemSelect;
    std::shared_ptr<ICollectionsService> _collectionsService;
    std::shared_ptr<ICollectionsPopUps> _popUps;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreen;
};

}  // namespace Tovak::Application::Views
