/*
 * Pages collections into a list and binds row holders to them. FetchNextPage appends pages to
 * Data; CreateViewsHolder makes a holder and UpdateViewsHolder binds it to an entry in the current
 * rarity. Binding starts an art load, and OnArt then builds the set layout under the frame and
 * fills it through the holder's SetRarity. Clicks on an animal go from the set view to OnItemClick
 * and, after confirmation, to the select handler. Rarity and handler live in the adapter, which
 * rebinds the visible rows when either is set.
 */
#include "collections/views/CollectionListAdapter.h"

#include <exception>
#include <utility>

#include "collections/views/CollectionSetView.h"
#include "economy/contracts/popups/RewardView.h"
#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/Collection.pb.h"

namespace Tovak::Application::Views {
namespace {

// The first entry with the rarity wins; the pointer refers into the collection and is good only
// while that collection lives.
const Api::CollectionData* EntryOf(const Api::Collection& collection, Api::CollectionItemRarity rarity) {
    for (const Api::CollectionData& data : collection.collection_data()) {
        if (data.rarity() == rarity) {
            return &data;
        }
    }
    return nullptr;
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* found = object.Get()) {
        found->SetActive(active);
    }
}

}  // namespace

CollectionSetViewHolder::CollectionSetViewHolder(std::shared_ptr<ICollectionsService> collectionsService,
                                                 std::shared_ptr<ICollectionsPopUps> popUps)
    : _collectionsService(std::move(collectionsService)), _popUps(std::move(popUps)) {}

// Both subscriptions call back into this holder through a raw pointer, so they end before its
// members are destroyed.
CollectionSetViewHolder::~CollectionSetViewHolder() {
    _loadingDisposable.Dispose();
    _imageLookupDisposable.Dispose();
}

void CollectionSetViewHolder::CollectViews() {
    ItemViewsHolder::CollectViews();
    Engine::SceneObject& root = Root()->Object();
    // The paths must match the object names in the row's prefab; the methods below test these
    // references and skip an object that was not found.
    _loading = root.Find("LoaderState");
    _completed = root.Find("Completed");
    _goldObject = root.Find("bg/bg_gold");
    _silverObject = root.Find("bg/bg_silver");
    _imageLookupButton = root.Find("line_bottom/BTN_Holder/BTN_LookupImage");
    _frame = root.Find("frame");
    if (Engine::SceneObject* name = root.Find("TMP_Name")) {
        _name = name->GetComponent<Engine::Label>();
    }
    _rewardView = root.GetComponentInChildren<RewardView>(true);
    if (Engine::SceneObject* lookup = _imageLookupButton.Get()) {
        if (Engine::Button* button = lookup->GetComponent<Engine::Button>()) {
            // The art is read when the click comes, not when subscribing, so one subscription
            // serves the row through later rebinding.
            _imageLookupDisposable.Set(button->OnClickAsObservable().Subscribe([this](Rx::Unit) {
                if (_popUps != nullptr && _collectionData != nullptr) {
                    (void)_popUps->ShowLookupImagePopup(_collectionData->LookupImage()).Subscribe();
                }
            }));
        }
    }
}

void CollectionSetViewHolder::ClearSpriteData() {
    _collectionData.reset();
}

void CollectionSetViewHolder::UpdateFromModel(std::shared_ptr<const Api::Collection> collection,
                                              Api::CollectionItemRarity rarity) {
    _collection = std::move(collection);
    if (Engine::Label* name = _name.Get()) {
        name->SetText(_collection != nullptr ? Engine::RichText::Escape(_collection->name()) : std::string());
    }
    SetRarity(rarity);
    // Drops the load of the previous binding, so its art cannot arrive for the new collection.
    _loadingDisposable.Set(Rx::Disposable());
    if (CollectionSetView* old = _setView.Get()) {
        // The old layout goes at once, since the next one is built under the same frame only when
        // its art arrives.
        old->Object().DestroyImmediate();
        ClearSpriteData();
    }
    _setView = nullptr;
    if (_collection == nullptr || _collectionsService == nullptr) {
        return;
    }
    SetActive(_loading, true);
    const std::string collectionId = _collection->collection_id();
    _loadingDisposable.Set(
        _collectionsService->LoadCollectionData(collectionId, false)
            .DoOnError([collectionId](std::exception_ptr error) {
                // Placed ahead of Retry, this logs each failed attempt, so the final error handler
                // has nothing to add.
                Framework::Log::Error(
                    "[CollectionSetViewHolder] LoadCollectionData(" + collectionId + ") failed",
                    std::move(error));
            })
            .Retry(Framework::Config::HttpApiRequestRetryCount, Framework::Config::HttpApiRequestRetryDelay)
            .Subscribe(
                [this](const std::shared_ptr<const CollectionSpriteCollectionItemData>& art) { OnArt(art); },
                [](std::exception_ptr) {}));
}

// Art without a layout of its own (the drawn art has none) takes the placeholder of its size too.
void CollectionSetViewHolder::OnArt(std::shared_ptr<const CollectionSpriteCollectionItemData> art) {
    _collectionData = std::move(art);
    std::shared_ptr<Engine::SceneTemplate> source =
        _collectionData != nullptr ? _collectionData->SetView() : nullptr;
    if (_collectionData == nullptr) {
        Framework::Log::Error("Collection data not found for " + _collection->collection_id());
    }
    // Missing art is logged but does not stop here: the placeholder is picked by item count, so a
    // collection of 10 items asks for the layout for 10.
    if (source == nullptr) {
        const auto general = _collectionsService->GeneralData();
        source = general != nullptr ? general->GetUnknownCollectionSet(_collection->items_size()) : nullptr;
    }
    if (source != nullptr && _frame) {
        auto made = source->Instantiate(_frame.Get(), [](Di::ISceneObject&) {});
        if (Engine::SceneObject* object = Engine::SceneObject::From(made.get())) {
            _setView = object->GetComponent<CollectionSetView>();
        }
    }
    if (CollectionSetView* set = _setView.Get()) {
        set->SetData(_collection, _collectionData);
        set->SetOnItemClick([this](const Api::CollectionItem& item) { OnItemClick(item); });
    }
    // Runs again now that the layout and art are known: it fills the places and can show the
    // lookup button, which needs the art.
    SetRarity(_rarity);
    SetActive(_loading, false);
}

// Works before the layout is there: reward, completion mark and backgrounds change from the
// collection alone, the places when a set view exists. A rarity without an entry clears the payout
// and counts as not collected, so nothing from an earlier rarity remains.
void CollectionSetViewHolder::SetRarity(Api::CollectionItemRarity rarity) {
    const Api::CollectionData* entry = _collection != nullptr ? EntryOf(*_collection, rarity) : nullptr;
    if (RewardView* reward = _rewardView.Get()) {
        reward->SetPayout(entry != nullptr
                              ? std::vector<Api::RewardItem>(entry->reward().begin(), entry->reward().end())
                              : std::vector<Api::RewardItem>());
    }
    const bool collected = entry != nullptr && entry->is_collected();
    SetActive(_completed, collected);
    SetActive(_imageLookupButton,
              collected && _collectionData != nullptr && _collectionData->LookupImage() != nullptr);
    SetActive(_silverObject, rarity == Api::rarity_silver);
    SetActive(_goldObject, rarity == Api::rarity_gold);
    if (CollectionSetView* set = _setView.Get()) {
        set->SetFrame(rarity);
        set->FillItems(_collection, rarity);
    }
    _rarity = rarity;
}

// In wild-egg mode the confirmation pop-up asks the player first; its confirmation picks the animal.
void CollectionSetViewHolder::OnItemClick(const Api::CollectionItem& item) {
    if (!_onItemSelect || _collection == nullptr || _popUps == nullptr) {
        return;
    }
    // Ids and handler are copied because the confirmation may come after this row has been bound
    // to another collection; the callback uses neither the holder nor the item.
    const std::string collectionId = _collection->collection_id();
    const std::string itemId = item.collection_item_id();
    CollectionItemSelectHandler select = _onItemSelect;
    (void)_popUps
        ->ShowWildEggConfirmationPopup(nullptr, item, _rarity, nullptr,
                                       [select, collectionId, itemId] { select(collectionId, itemId); })
        .Subscribe();
}

void CollectionSetViewHolder::OnBeforeDestroy() {
    _loadingDisposable.Dispose();
    _imageLookupDisposable.Dispose();
    ClearSpriteData();
}

void CollectionListAdapter::Init(
    std::shared_ptr<ICollectionsService> collectionsService, std::shared_ptr<ICollectionsPopUps> popUps,
    Di::Optional<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen) {
    _collectionsService = std::move(collectionsService);
    _popUps = std::move(popUps);
    _transparentLoadingScreen = std::move(transparentLoadingScreen);
}

void CollectionListAdapter::OnStart() {
    // Created before the first fetch, which appends to it; until then SetRarity and
    // SetOnItemSelect just store their values.
    Data = std::make_unique<Framework::ListData<CollectionEntry>>(*this, true);
    ListAdapter::OnStart();
    FetchNextPage();
    SetRarity(_rarity);
}

void CollectionListAdapter::FetchNextPage() {
    if (_collectionsService == nullptr || !Data) {
        return;
    }
    // Set before subscribing so OnLateUpdate does not start a second fetch while this one runs.
    _isFetching = true;
    // Taken before the page arrives, because Data may no longer be empty when Finally runs; the
    // indicator switched on must be the one switched off.
    const bool first = Data->Empty();
    auto loader = [this, first](bool active) {
        if (_transparentLoadingScreen == nullptr) {
            return;
        }
        if (first) {
            _transparentLoadingScreen->SetLoadingScreenActive(active);
        } else {
            _transparentLoadingScreen->SetWaitingActivityActive(active);
        }
    };
    loader(true);
    // The service continues from the last entry's list index, with -1 for the start of the list.
    const int lastIndex = first ? -1 : (*Data)[Data->Count() - 1].ListIndex;
    Engine::Ref<CollectionListAdapter> self(this);
    _historyFetchDisposable->Set(_collectionsService->FetchCollections(lastIndex)
                                     .Finally([self, loader] {
                                         if (self) {
                                             loader(false);
                                         }
                                     })
                                     .Subscribe(
                                         [self](const std::vector<CollectionEntry>& collections) {
                                             if (!self) {
                                                 return;
                                             }
                                             self->OnDataRetrieved(collections);
                                             // An empty page marks the end of the list and stops
                                             // OnLateUpdate from asking again.
                                             self->_allFetched = collections.empty();
                                             self->_isFetching = false;
                                         },
                                         [](std::exception_ptr error) { Framework::Log::Error(error); }));
}

void CollectionListAdapter::OnDataRetrieved(const std::vector<CollectionEntry>& collections) {
    if (Data && !collections.empty()) {
        Data->InsertItems(Data->Count(), collections);
    }
}

void CollectionListAdapter::OnLateUpdate() {
    ListAdapter::OnLateUpdate();
    if (!IsInitialized() || !Data || _isFetching || _allFetched || _collectionsService == nullptr) {
        return;
    }
    // Fetches ahead when fewer than a page of entries lie below the last visible row. With 20
    // entries and 10 per page, last visible index 9 leaves 20 - 10 = 10 and waits; index 10 leaves
    // 9 and fetches.
    const int shown = VisibleItemsCount() == 0 ? 0 : LastVisibleItemIndex() + 1;
    if (Data->Count() - shown < _collectionsService->CollectionsPerPage()) {
        FetchNextPage();
    }
}

void CollectionListAdapter::OnDestroy() {
    ListAdapter::OnDestroy();
    _historyFetchDisposable->Dispose();
}

std::unique_ptr<CollectionSetViewHolder> CollectionListAdapter::CreateViewsHolder(int itemIndex) {
    return MakeHolderFromPrefab(itemIndex,
                                std::make_unique<CollectionSetViewHolder>(_collectionsService, _popUps));
}

void CollectionListAdapter::UpdateViewsHolder(CollectionSetViewHolder& holder) {
    // Binding reloads the art and rebuilds the layout, so a rarity or handler change repeats this
    // for the rows in view.
    holder.UpdateFromModel((*Data)[holder.ItemIndex].Collection, _rarity);
    holder.SetOnItemSelect(_onItemSelect);
}

void CollectionListAdapter::RebindVisible() {
    if (!Data) {
        return;
    }
    for (int index = 0; index < Data->Count(); ++index) {
        // Rows out of view are skipped and take the current rarity and handler when they are next
        // bound.
        if (CollectionSetViewHolder* holder = GetItemViewsHolderIfVisible(index)) {
            UpdateViewsHolder(*holder);
        }
    }
}

void CollectionListAdapter::SetRarity(Api::CollectionItemRarity rarity) {
    _rarity = rarity;
    RebindVisible();
}

void CollectionListAdapter::SetOnItemSelect(CollectionItemSelectHandler onItemSelect) {
    _onItemSelect = std::move(onItemSelect);
    RebindVisible();
}

}  // namespace Tovak::Application::Views
