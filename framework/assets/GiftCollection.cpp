/*
 * Lists the gift entries as pointers into the collection's own vector, valid until that vector is
 * changed.
 */
#include "framework/assets/GiftCollection.h"

namespace Tovak::Framework {

std::vector<const AAssetCollection::AEntryItem*> GiftCollection::GetEntryItems() const {
    std::vector<const AEntryItem*> items;
    for (const EntryItem& entry : _entryItems) {
        items.push_back(&entry);
    }
    return items;
}

}  // namespace Tovak::Framework
