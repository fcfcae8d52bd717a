#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Tovak::Logging {

using PropertyValue = std::variant<std::string, std::int64_t, double, bool>;

// A property's text: the text itself, the number in decimal, "True" or "False".
std::string PropertyText(const PropertyValue& value);

// The process-wide properties that every event carries: set by their owners as they change and read by
// layouts and appenders when they handle an event, not when it was made. Main thread only.
class GlobalContext {
public:
    static void Set(std::string_view key, PropertyValue value);
    static void Remove(std::string_view key);
    // None for a key never set (or removed).
    static std::optional<PropertyValue> Get(std::string_view key);
    static std::map<std::string, PropertyValue, std::less<>> Snapshot();
    static void Clear();
};

}  // namespace Tovak::Logging
