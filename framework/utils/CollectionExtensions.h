#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

namespace Tovak::Framework {

// The first item for which the predicate holds, by index; null when none.
template <class T, class Predicate>
const T* Find(const std::vector<T>& items, Predicate predicate) {
    for (const T& item : items) {
        if (predicate(item)) {
            return &item;
        }
    }
    return nullptr;
}

// Every item for which the predicate holds, in order.
template <class T, class Predicate>
std::vector<T> FindAll(const std::vector<T>& items, Predicate predicate) {
    std::vector<T> found;
    for (const T& item : items) {
        if (predicate(item)) {
            found.push_back(item);
        }
    }
    return found;
}

// "{key:value,key:value}" in the map's order; "null" for no map.
template <class Map>
std::string ToDebugString(const Map* map) {
    if (map == nullptr) {
        return "null";
    }
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : *map) {
        if (!first) {
            text += ",";
        }
        first = false;
        text += fmt::format("{}:{}", key, value);
    }
    return text + "}";
}

// Adds the entry unless the key is there; an existing value stays. Whether it added.
template <class Map, class Key, class Value>
bool AddIfNotExistKey(Map& map, Key&& key, Value&& value) {
    return map.try_emplace(std::forward<Key>(key), std::forward<Value>(value)).second;
}

}  // namespace Tovak::Framework
