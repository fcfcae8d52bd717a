#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/logging/Log.h"
#include "framework/mapping/IMappingEntry.h"

namespace Tovak::Framework {

// A table, filled by a view's layout, that gives the entry for a key (an exact match). The look-up table is
// built from the entries on first use and kept, so entries changed afterwards are not seen; two entries
// with one key make the build throw std::invalid_argument naming the key. A view declares its own mapping:
//
//     class BuddyPanelMapping final : public AMapping<BuddyState, BuddyPanelEntry> {
//     public:
//         explicit BuddyPanelMapping(std::vector<BuddyPanelEntry> entries) : AMapping(std::move(entries)) {}
//     };
template <class TKey, class TEntry>
requires IMappingEntry<TEntry, TKey>
class AMapping {
public:
    const std::vector<TEntry>& Entries() const { return entries_; }

    const std::map<TKey, TEntry>& Map() const {
        if (!map_) {
            std::map<TKey, TEntry> map;
            for (const TEntry& entry : entries_) {
                if (!map.emplace(entry.Key(), entry).second) {
                    throw std::invalid_argument("Two mapping entries have the key " +
                                                MappingKeyText(entry.Key()));
                }
            }
            map_ = std::move(map);
        }
        return *map_;
    }

    // The key's entry; none, with an error line, when the key has no entry or an empty one.
    const TEntry* TryGetEntry(const TKey& key) const {
        const auto& map = Map();
        const auto found = map.find(key);
        if (found == map.end()) {
            Log::Error("Failed to find entry for key: " + MappingKeyText(key));
            return nullptr;
        }
        if (IsEntryEmpty(found->second)) {
            Log::Error("Empty entry for key: " + MappingKeyText(key));
            return nullptr;
        }
        return &found->second;
    }

protected:
    AMapping() = default;
    explicit AMapping(std::vector<TEntry> entries) : entries_(std::move(entries)) {}

    std::vector<TEntry> entries_;

private:
    mutable std::optional<std::map<TKey, TEntry>> map_;
};

}  // namespace Tovak::Framework
