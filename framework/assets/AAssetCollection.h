#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>

namespace Tovak::Framework {

// A list of entries that map a key (an item id, a system icon, a text) to an asset; services turn it into
// look-up tables. Keys and assets travel as std::any, an asset as the std::shared_ptr of its class.
class AAssetCollection {
public:
    class AEntryItem {
    public:
        virtual ~AEntryItem() = default;
        virtual std::any GetKey() const = 0;
        virtual std::any GetAsset() const = 0;
    };

    virtual ~AAssetCollection() = default;
    virtual std::vector<const AEntryItem*> GetEntryItems() const = 0;

    // Every asset in entry order, empty ones included.
    std::vector<std::any> ToList() const {
        std::vector<std::any> assets;
        for (const AEntryItem* entry : GetEntryItems()) {
            assets.push_back(entry->GetAsset());
        }
        return assets;
    }
    // The assets of class T, in entry order.
    template <class T>
    std::vector<std::shared_ptr<T>> ToList() const {
        std::vector<std::shared_ptr<T>> assets;
        for (const AEntryItem* entry : GetEntryItems()) {
            const std::any asset = entry->GetAsset();
            if (const auto* typed = std::any_cast<std::shared_ptr<T>>(&asset)) {
                assets.push_back(*typed);
            }
        }
        return assets;
    }
    // Key to asset for the entries whose key is a TKey; a later entry replaces an earlier one.
    template <class TKey>
    std::map<TKey, std::any> ToDictionary() const {
        std::map<TKey, std::any> map;
        for (const AEntryItem* entry : GetEntryItems()) {
            const std::any key = entry->GetKey();
            if (const auto* typed = std::any_cast<TKey>(&key)) {
                map.insert_or_assign(*typed, entry->GetAsset());
            }
        }
        return map;
    }
    // The same for the entries whose asset is of class TAsset.
    template <class TKey, class TAsset>
    std::map<TKey, std::shared_ptr<TAsset>> ToDictionary() const {
        std::map<TKey, std::shared_ptr<TAsset>> map;
        for (const AEntryItem* entry : GetEntryItems()) {
            const std::any key = entry->GetKey();
            const std::any asset = entry->GetAsset();
            const auto* typedKey = std::any_cast<TKey>(&key);
            const auto* typedAsset = std::any_cast<std::shared_ptr<TAsset>>(&asset);
            if (typedKey != nullptr && typedAsset != nullptr) {
                map.insert_or_assign(*typedKey, *typedAsset);
            }
        }
        return map;
    }
};

// A collection of entries of one struct, which gives its key and asset.
template <class TEntry>
class EntryCollection : public AAssetCollection {
public:
    std::vector<TEntry> entries;

    std::vector<const AEntryItem*> GetEntryItems() const override {
        std::vector<const AEntryItem*> items;
        for (const TEntry& entry : entries) {
            items.push_back(&entry);
        }
        return items;
    }
};

}  // namespace Tovak::Framework
