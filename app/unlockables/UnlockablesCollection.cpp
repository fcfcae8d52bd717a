/*
 * Lists and searches the frames by walking them in order; the pointers handed out lead into the
 * Frames vector, so adding or removing entries can invalidate them.
 */
#include "app/unlockables/UnlockablesCollection.h"

namespace Tovak::Application {

std::vector<const Framework::AAssetCollection::AEntryItem*> UnlockablesCollection::GetEntryItems() const {
    std::vector<const AEntryItem*> items;
    for (const EntryItem& entry : Frames) {
        items.push_back(&entry);
    }
    return items;
}

const UnlockablesCollection::EntryItem* UnlockablesCollection::Find(int key) const {
    for (const EntryItem& entry : Frames) {
        if (entry.Key == key) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace Tovak::Application
