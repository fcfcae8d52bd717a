#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/utils/EnumNames.h"
#include "platform/core/CompositeFormat.h"

namespace Tovak::Framework {

// An entry of a keyed mapping: it has a Key(). An entry that can be empty (a reference whose target is
// gone) also has IsEmpty().
template <class TEntry, class TKey>
concept IMappingEntry = requires(const TEntry& entry) {
    { entry.Key() } -> std::convertible_to<TKey>;
};

template <class TEntry>
concept MaybeEmptyEntry = requires(const TEntry& entry) {
    { entry.IsEmpty() } -> std::convertible_to<bool>;
};

template <class TEntry>
bool IsEntryEmpty(const TEntry& entry) {
    if constexpr (MaybeEmptyEntry<TEntry>) {
        return entry.IsEmpty();
    } else {
        return false;
    }
}

// A key as log lines write it: an enumeration by its value name, anything else by its default text.
template <class TKey>
std::string MappingKeyText(const TKey& key) {
    if constexpr (std::is_enum_v<TKey>) {
        return EnumValueName(key);
    } else {
        return Core::Format("{0}", key);
    }
}

}  // namespace Tovak::Framework
