/*
 * Fills a set of fixed places with the figures of one collection and keeps their counts in step.
 * SetData drops the former figures, asks the service for the art and, as the art arrives, hands
 * over to SetupHud, which chooses a place by index, makes a figure under it and records it in
 * _items. AddItem and SubtractItem look figures up in that list by item id, so they do nothing
 * until the observable from SetData has delivered its value.
 */
#include "collections/views/CollectionTopHudCollectionItemView.h"

#include <utility>

#include "collections/contracts/ICollectionsService.h"
#include "collections/views/CollectionItemOrder.h"
#include "collections/views/CollectionItemView.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "protocol/common/Collection.pb.h"

namespace Tovak::Application::Views {

Rx::Observable<Rx::Unit> CollectionTopHudCollectionItemView::SetData(
    std::shared_ptr<ICollectionsService> collectionsService,
    std::shared_ptr<const Api::Collection> collection, Api::CollectionItemRarity rarity) {
    // Stored before the load starts because GetPrefab reads the service again when SetupHud runs.
    _collectionsService = std::move(collectionsService);
    // Comes before the null check, so a call without a service or collection still leaves the row
    // empty.
    ClearItems();
    if (_collectionsService == nullptr || collection == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    // The art may arrive after this component is gone, so the callback holds a Ref and tests it;
    // the unit value is delivered either way.
    Engine::Ref<CollectionTopHudCollectionItemView> self(this);
    return _collectionsService->LoadCollectionData(collection->collection_id(), true)
        .Take(1)
        .Select([self, collection,
                 rarity](const std::shared_ptr<const CollectionSpriteCollectionItemData>& data) {
            if (CollectionTopHudCollectionItemView* view = self.Get()) {
                view->_collectionsData = data;
                view->SetupHud(collection, rarity);
            }
            return Rx::Unit();
        });
}

void CollectionTopHudCollectionItemView::SetupHud(const std::shared_ptr<const Api::Collection>& collection,
                                                  Api::CollectionItemRarity rarity) {
    if (Engine::Image* name = _collectionName.Get()) {
        // Without art there is no header sprite, and the image is switched off so that no blank
        // picture shows.
        const auto header = _collectionsData != nullptr ? _collectionsData->GetCollectionHeader() : nullptr;
        name->SetSprite(header);
        name->Object().SetActive(header != nullptr);
    }
    const bool ordered = _collectionsData != nullptr;
    const std::vector<std::string> order =
        ordered ? _collectionsData->GetItemsOrdered() : std::vector<std::string>();
    // A larger collection may have switched on more places than this one needs, so all are hidden
    // before the needed ones are shown again.
    for (const auto& place : _petHolders) {
        if (place) {
            place->Object().SetActive(false);
        }
    }
    const auto entry = CollectionItemOrder::EntryOf(collection, rarity);
    for (int index = 0; index < collection->items_size(); ++index) {
        const int holder = GetHolderIndex(*collection, index);
        // Stops at the first item without a place; the figures already made stay. With 12 places,
        // a collection of 13 shows items 0 to 11 and logs an error at index 12.
        if (holder >= static_cast<int>(_petHolders.size())) {
            Framework::Log::Error("CollectionTopHudCollectionItemView: there are more items in collection " +
                                  collection->name() + ", than place in top hud.");
            return;
        }
        Engine::Transform* place = _petHolders[static_cast<std::size_t>(holder)].Get();
        if (place == nullptr) {
            continue;
        }
        place->Object().SetActive(true);
        CollectionItemView* view = GetPrefab(rarity, place->Object());
        if (view == nullptr) {
            continue;
        }
        // The index counts positions in the art's order. Without art the item is null, yet the
        // place still gets its figure.
        const auto item =
            ordered ? CollectionItemOrder::ItemAt(collection, order, static_cast<std::size_t>(index))
                    : nullptr;
        view->SetState(_collectionsData, item.get(), rarity, entry.get());
        _items->emplace_back(view);
    }
}

void CollectionTopHudCollectionItemView::AddItem(const std::string& itemId) {
    if (CollectionItemView* view = GetItemById(itemId)) {
        view->AddCounter();
    }
}

void CollectionTopHudCollectionItemView::SubtractItem(const std::string& itemId) {
    if (CollectionItemView* view = GetItemById(itemId)) {
        view->UpdateState(true, view->Count() - 1);
    }
}

// Linear search, first match wins. References that have become empty are skipped.
CollectionItemView* CollectionTopHudCollectionItemView::GetItemById(const std::string& itemId) const {
    for (const auto& item : *_items) {
        if (item && item->Id() == itemId) {
            return item.Get();
        }
    }
    return nullptr;
}

void CollectionTopHudCollectionItemView::ClearItems() {
    for (const auto& item : *_items) {
        if (CollectionItemView* view = item.Get()) {
            view->Object().DestroyImmediate();
        }
    }
    _items->clear();
    ClearSpriteData();
}

void CollectionTopHudCollectionItemView::ClearSpriteData() {
    _collectionsData = nullptr;
}

// Indexes 0 to 4 map to themselves. With 8 items, index 5 goes to place 6 and index 7 to place 8;
// with 12 items, index 5 stays at place 5 and index 11 at place 11.
int CollectionTopHudCollectionItemView::GetHolderIndex(const Api::Collection& collection,
                                                       int currentItemIndex) {
    if (currentItemIndex < FirstRowPlaces) {
        return currentItemIndex;
    }
    return collection.items_size() < SecondRowShiftBelow ? currentItemIndex + 1 : currentItemIndex;
}

// Null also when the service or its general data is absent, or when the made object carries no
// CollectionItemView; SetupHud then leaves the place without a figure.
CollectionItemView* CollectionTopHudCollectionItemView::GetPrefab(Api::CollectionItemRarity rarity,
                                                                  Engine::SceneObject& parent) const {
    const auto general = _collectionsService != nullptr ? _collectionsService->GeneralData() : nullptr;
    const auto source = general != nullptr ? general->GetTopHudPetPrefab(rarity) : nullptr;
    if (source == nullptr) {
        return nullptr;
    }
    auto made = source->Instantiate(&parent, [](Di::ISceneObject&) {});
    Engine::SceneObject* object = Engine::SceneObject::From(made.get());
    return object != nullptr ? object->GetComponent<CollectionItemView>() : nullptr;
}

// The figures go with the object; only the references and the art are dropped.
void CollectionTopHudCollectionItemView::OnDestroy() {
    _items->clear();
    ClearSpriteData();
}

}  // namespace Tovak::Application::Views
