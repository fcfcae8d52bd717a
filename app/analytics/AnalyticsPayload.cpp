/*
 * Merges an event's context values and its own data into one ordered list that the sinks then turn
 * into their own formats.
 */
#include "app/analytics/AnalyticsPayload.h"

#include <exception>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application {

namespace {

// The generic visitor makes a property type that AnalyticsValue cannot be built from a compile
// error here.
Framework::AnalyticsValue ValueOf(const Logging::PropertyValue& property) {
    return std::visit([](const auto& value) { return Framework::AnalyticsValue(value); }, property);
}

}  // namespace

Payload BuildAnalyticsPayload(const Framework::AnalyticsEvent& event, std::string_view sinkName) {
    Payload payload;
    for (const std::string& key : event.ContextKeys) {
        // The try sits inside the loop, so one unreadable key costs that key alone and the rest
        // still go out.
        try {
            const std::optional<Logging::PropertyValue> property = Logging::GlobalContext::Get(key);
            payload.push_back({key, property ? std::optional(ValueOf(*property)) : std::nullopt});
        } catch (const std::exception& error) {
            Framework::Log::Error(std::string(sinkName) + ": the context key " + key +
                                  " cannot be read: " + error.what());
        }
    }
    if (!event.Data) {
        return payload;
    }
    for (const auto& [key, value] : event.Data->Entries()) {
        // With context keys a and b and data b=2, c=3, the payload is a, b=2, c=3: b keeps its
        // place and the data's value wins.
        bool replaced = false;
        for (PayloadEntry& entry : payload) {
            if (entry.key == key) {
                entry.value = value;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            payload.push_back({key, value});
        }
    }
    return payload;
}

}  // namespace Tovak::Application
