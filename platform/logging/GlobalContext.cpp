/*
 * Holds one process-wide map of typed properties and turns their values into text. Each operation
 * goes through the same function-local map, which no lock guards. Get and Snapshot return copies,
 * so a later Set or Clear does not change what a caller already holds.
 */
#include "platform/logging/GlobalContext.h"

#include <fmt/format.h>

namespace Tovak::Logging {

namespace {

std::map<std::string, PropertyValue, std::less<>>& Properties() {
    static std::map<std::string, PropertyValue, std::less<>> properties;
    return properties;
}

}  // namespace

std::string PropertyText(const PropertyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return fmt::format("{}", *integer);
    }
    // The three checks above rule out the other alternatives, so std::get finds a double here.
    return fmt::format("{}", std::get<double>(value));
}

void GlobalContext::Set(std::string_view key, PropertyValue value) {
    Properties().insert_or_assign(std::string(key), std::move(value));
}

void GlobalContext::Remove(std::string_view key) {
    auto& properties = Properties();
    // The transparent comparator lets find take the string_view without building a string; an
    // unknown key is ignored.
    if (auto found = properties.find(key); found != properties.end()) {
        properties.erase(found);
    }
}

std::optional<PropertyValue> GlobalContext::Get(std::string_view key) {
    const auto& properties = Properties();
    auto found = properties.find(key);
    if (found == properties.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::map<std::string, PropertyValue, std::less<>> GlobalContext::Snapshot() {
    return Properties();
}

void GlobalContext::Clear() {
    Properties().clear();
}

}  // namespace Tovak::Logging
