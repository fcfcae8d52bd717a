#pragma once

#include <memory>
#include <string>

namespace Tovak::Api {
class Collection;
class CollectionItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// One entry of the collections table: the server's collection (none until it is loaded) with its place in
// the album's order, which the client gives and the wire never carries. The collection is shared: a view
// holding it keeps it alive when a later answer replaces the entry's collection.
struct CollectionEntry {
    std::string Id;
    std::shared_ptr<const Api::Collection> Collection;
    int ListIndex = 0;
};

// An animal of the round's prizes, with whether it lies on a card the bingo buddy plays (client-side only).
// The item is the collections table's own copy; none while its collection is not loaded.
struct CollectionPrizeItem {
    std::shared_ptr<const Api::CollectionItem> Item;
    bool IsBuddy = false;
};

}  // namespace Tovak::Application
