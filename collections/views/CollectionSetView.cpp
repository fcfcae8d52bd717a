/*
 * Fills a set's fixed places with animals for one rarity. SetData only stores the collection and
 * its art; nothing changes on screen until SetRarity switches the glows and refills the places
 * from what was stored. So SetData has to come before SetRarity, and new data needs another
 * SetRarity to show.
 */
#include "collections/views/CollectionSetView.h"

#include <string>
#include <utility>

#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "collections/views/CollectionItemOrder.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "protocol/common/Collection.pb.h"

namespace Tovak::Application::Views {
using CollectionItemOrder::EntryOf;
using CollectionItemOrder::ItemAt;

void CollectionSetView::SetData(std::shared_ptr<const Api::Collection> collection,
                                std::shared_ptr<const CollectionSpriteCollectionItemData> data) {
    _collection = std::move(collection);
    _collectionData = std::move(data);
}

void CollectionSetView::SetRarity(Api::CollectionItemRarity rarity) {
    SetFrame(rarity);
    FillItems(_collection, rarity);
}

// Any rarity other than silver and gold leaves both groups off. Empty references are skipped.
void CollectionSetView::SetFrame(Api::CollectionItemRarity rarity) {
    for (const auto& object : _silverObjects) {
        if (object) {
            object->SetActive(rarity == Api::rarity_silver);
        }
    }
    for (const auto& object : _goldObjects) {
        if (object) {
            object->SetActive(rarity == Api::rarity_gold);
        }
    }
}

// The collection comes in as an argument, but the art is read from what SetData stored, so the two
// must belong together.
void CollectionSetView::FillItems(const std::shared_ptr<const Api::Collection>& collection,
                                  Api::CollectionItemRarity rarity) {
    if (collection == nullptr) {
        return;
    }
    // Without art there is no display order, so each place gets a null item along with the rarity
    // and entry.
    const bool ordered = _collectionData != nullptr;
    const std::vector<std::string> order =
        ordered ? _collectionData->GetItemsOrdered() : std::vector<std::string>();
    const auto entry = EntryOf(collection, rarity);
    // A placeholder layout may hold more places than the set has animals (five for a set of four): the
    // places past the set's last animal are drawn clear rather than as empty discs. They stay in the layout
    // and keep catching the finger that scrolls the album.
    for (std::size_t index = 0; index < _itemHolders.size(); ++index) {
        CollectionItemHolderView* place = _itemHolders[index].Get();
        if (place == nullptr) {
            continue;
        }
        // The group is added on first use and found again on later fills. Alpha is written for
        // every present place on each fill, so a place cleared for a small set comes back for a
        // larger one.
        Engine::CanvasGroup* group = place->Object().GetComponent<Engine::CanvasGroup>();
        if (group == nullptr) {
            group = &place->Object().AddComponent<Engine::CanvasGroup>();
        }
        group->SetAlpha(index < static_cast<std::size_t>(collection->items_size()) ? 1.0F : 0.0F);
    }
    for (int index = 0; index < collection->items_size(); ++index) {
        if (static_cast<std::size_t>(index) >= _itemHolders.size()) {
            // The places that exist are already filled by now: six animals on five places fill
            // indexes 0 to 4, then log and stop at index 5.
            Framework::Log::Error("CollectionSetView: there are more items in collection " +
                                  collection->name() + ", than place on prefab.");
            return;
        }
        CollectionItemHolderView* place = _itemHolders[static_cast<std::size_t>(index)].Get();
        if (place == nullptr) {
            continue;
        }
        place->SetState(_collectionData,
                        ordered ? ItemAt(collection, order, static_cast<std::size_t>(index)) : nullptr,
                        rarity, entry);
    }
}

void CollectionSetView::SetOnItemClick(const CollectionItemHolderView::OnClick& onClick) {
    for (const auto& holder : _itemHolders) {
        if (CollectionItemHolderView* place = holder.Get()) {
            // A place without a button is logged and passed over, and the rest still get the
            // handler.
            if (!place->_button) {
                Framework::Log::Error(
                    "Failed to find item holder " + place->Object().Name() + " button for collection " +
                    (_collection != nullptr ? _collection->collection_id() : std::string()));
                continue;
            }
            place->SetOnClick(onClick);
        }
    }
}

}  // namespace Tovak::Application::Views
