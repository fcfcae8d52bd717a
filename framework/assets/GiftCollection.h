#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "framework/assets/AAssetCollection.h"
#include "framework/contracts/ApiTypes.h"

namespace Tovak::Framework {

// For each gift, the asset address of its picker icon (a template holding a gift item view) and of its
// animation (a template holding a gift animation view).
class GiftCollection : public AAssetCollection {
public:
    class EntryItem final : public AEntryItem {
    public:
        std::string name;
        Api::ItemId itemId{};
        std::string assetAddress;
        std::string animationAddress;

        std::any GetKey() const override { return itemId; }
        std::any GetAsset() const override { return assetAddress; }
    };

    std::vector<EntryItem> _entryItems;

    std::vector<const AEntryItem*> GetEntryItems() const override;

    // Item id to icon address, in entry order; an entry without an address is skipped and a later entry of
    // an id replaces an earlier one.
    template <class TKey, class TValue>
    std::map<TKey, TValue> AssetToDictionary() const {
        return ToMap<TKey, TValue>(&EntryItem::assetAddress);
    }
    // The same over the animation addresses.
    std::map<Api::ItemId, std::string> AnimationToDictionary() const {
        return ToMap<Api::ItemId, std::string>(&EntryItem::animationAddress);
    }
    void Populate() {}

private:
    template <class TKey, class TValue>
    std::map<TKey, TValue> ToMap(std::string EntryItem::*address) const {
        std::map<TKey, TValue> map;
        for (const EntryItem& entry : _entryItems) {
            const std::string& value = entry.*address;
            if (!value.empty()) {
                map.insert_or_assign(static_cast<TKey>(entry.itemId), TValue(value));
            }
        }
        return map;
    }
};

}  // namespace Tovak::Framework
