#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/DateTime.h"

namespace Tovak::Framework {

// One value of analytics data: an integer, a double, a flag, a text or a date.
class AnalyticsValue {
public:
    using Variant = std::variant<std::int64_t, double, bool, std::string, Core::DateTime>;

    template <std::integral T>
    requires(!std::same_as<T, bool>) AnalyticsValue(T value) : value_(static_cast<std::int64_t>(value)) {}
    AnalyticsValue(double value) : value_(value) {}
    AnalyticsValue(float value) : value_(static_cast<double>(value)) {}
    AnalyticsValue(bool value) : value_(value) {}
    AnalyticsValue(std::string value) : value_(std::move(value)) {}
    AnalyticsValue(std::string_view value) : value_(std::string(value)) {}
    AnalyticsValue(const char* value) : value_(std::string(value != nullptr ? value : "")) {}
    AnalyticsValue(Core::DateTime value) : value_(value) {}

    const Variant& Get() const { return value_; }
    // Decimal numbers (the shortest form that reads back), "True"/"False", the text itself, a date as
    // "yyyy-MM-ddTHH:mm:ss.fffZ".
    std::string ToString() const;

    friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

private:
    Variant value_;
};

// The named values of an analytics event, in the order they were added.
class AnalyticsData {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsData() = default;
    AnalyticsData(std::initializer_list<Entry> entries);

    // Replaces the value of a key already present, in its place; appends a new key.
    void Set(std::string_view key, AnalyticsValue value);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const AnalyticsValue* Find(std::string_view key) const;

    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    friend bool operator==(const AnalyticsData&, const AnalyticsData&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace Tovak::Framework
