#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tovak::Api {
class Collection;
class CollectionData;
class CollectionItem;
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

// How a collection's animals take their places in the art's order, shared by the album's sets and the top
// bar's slots.
namespace Tovak::Application::Views::CollectionItemOrder {

// The set's entry of the rarity, the first with it; null without one.
std::shared_ptr<const Api::CollectionData> EntryOf(const std::shared_ptr<const Api::Collection>& collection,
                                                   Api::CollectionItemRarity rarity);
// The item at a place: the one the order names there (the empty id beyond the order's end), else the first
// item the order does not name; null when there is neither.
std::shared_ptr<const Api::CollectionItem> ItemAt(const std::shared_ptr<const Api::Collection>& collection,
                                                  const std::vector<std::string>& order, std::size_t index);

}  // namespace Tovak::Application::Views::CollectionItemOrder
