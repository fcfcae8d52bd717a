#pragma once

#include <concepts>
#include <utility>
#include <vector>

#include "framework/mapping/Condition.h"
#include "framework/mapping/IMappingEntry.h"

namespace Tovak::Framework {

// An entry that holds for the values its condition accepts, by the values' own ordering.
template <std::totally_ordered T>
class AConditionEntry {
public:
    Condition GetCondition() const { return condition_; }
    const T& Value() const { return value_; }

    // Throws NotImplementedConditionException for a condition outside the four.
    bool IsWork(const T& value) const {
        switch (condition_) {
            case Condition::Greater:
                return value > value_;
            case Condition::Less:
                return value < value_;
            case Condition::Equals:
                return value == value_;
            case Condition::NotEqual:
                return value != value_;
        }
        throw NotImplementedConditionException(condition_);
    }

protected:
    AConditionEntry() = default;
    AConditionEntry(Condition condition, T value) : condition_(condition), value_(std::move(value)) {}

    Condition condition_ = Condition::Greater;
    T value_{};
};

// A table, filled by a view's layout, that gives the first entry (in layout order) that is present and
// whose condition holds for a value.
template <class T, class TEntry>
requires std::derived_from<TEntry, AConditionEntry<T>>
class AConditionMapping {
public:
    const std::vector<TEntry>& Entries() const { return entries_; }

    const TEntry* TryGetEntry(const T& value) const {
        for (const TEntry& entry : entries_) {
            if (!IsEntryEmpty(entry) && entry.IsWork(value)) {
                return &entry;
            }
        }
        return nullptr;
    }

protected:
    AConditionMapping() = default;
    explicit AConditionMapping(std::vector<TEntry> entries) : entries_(std::move(entries)) {}

    std::vector<TEntry> entries_;
};

}  // namespace Tovak::Framework
