/*
 * Stores analytics entries as key and value pairs in the order their keys were first added, and
 * turns values into text. Both the constructor and later changes go through Set, which keeps each
 * key unique.
 */
#include "framework/analytics/AnalyticsData.h"

#include <fmt/format.h>

namespace Tovak::Framework {

std::string AnalyticsValue::ToString() const {
    struct Text {
        std::string operator()(std::int64_t value) const { return fmt::format("{}", value); }
        std::string operator()(double value) const { return fmt::format("{}", value); }
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(const std::string& value) const { return value; }
        std::string operator()(const Core::DateTime& value) const { return value.ToIsoString(); }
    };
    return std::visit(Text{}, value_);
}

// A repeated key keeps its first place and takes its last value: a=1, b=2, a=3 ends as a=3, b=2.
AnalyticsData::AnalyticsData(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        Set(entry.first, entry.second);
    }
}

void AnalyticsData::Set(std::string_view key, AnalyticsValue value) {
    for (Entry& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

// The pointer leads to the stored value, so a later Set of that key changes what it shows.
const AnalyticsValue* AnalyticsData::Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

}  // namespace Tovak::Framework
