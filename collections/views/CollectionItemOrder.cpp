/*
 * Looks up items and rarity entries by linear scans over the collection message. Results are
 * pointers into that message which share ownership of the whole collection, so they stay valid as
 * long as the caller holds them.
 */
#include "collections/views/CollectionItemOrder.h"

#include <algorithm>

#include "protocol/common/Collection.pb.h"

namespace Tovak::Application::Views::CollectionItemOrder {

std::shared_ptr<const Api::CollectionData> EntryOf(const std::shared_ptr<const Api::Collection>& collection,
                                                   Api::CollectionItemRarity rarity) {
    for (const Api::CollectionData& data : collection->collection_data()) {
        if (data.rarity() == rarity) {
            return {collection, &data};
        }
    }
    return nullptr;
}

std::shared_ptr<const Api::CollectionItem> ItemAt(const std::shared_ptr<const Api::Collection>& collection,
                                                  const std::vector<std::string>& order, std::size_t index) {
    const std::string id = index < order.size() ? order[index] : std::string();
    for (const Api::CollectionItem& item : collection->items()) {
        if (item.collection_item_id() == id) {
            return {collection, &item};
        }
    }
    // With an order of a, b and items a, b, c, place 2 has no name and gets c, the first item
    // missing from the order.
    for (const Api::CollectionItem& item : collection->items()) {
        if (std::find(order.begin(), order.end(), item.collection_item_id()) == order.end()) {
            return {collection, &item};
        }
    }
    return nullptr;
}

}  // namespace Tovak::Application::Views::CollectionItemOrder
