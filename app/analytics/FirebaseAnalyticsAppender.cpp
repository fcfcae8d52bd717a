/*
 * Sends analytics events to the SDK with typed parameters, after the name filter. Only the
 * confirmed purchase is translated, in two places that both test PurchaseConfirmed: ParameterName
 * changes its keys and AppendAnalytics its event name.
 */
#include "app/analytics/FirebaseAnalyticsAppender.h"

#include <array>
#include <utility>

#include "app/analytics/AnalyticsPayload.h"
#include "app/analytics/AnalyticsRouting.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/core/CompositeFormat.h"

namespace Tovak::Application {

namespace {

constexpr std::string_view PurchaseConfirmed = "store_playfab_transaction_confirmed";
// Payload key on the left, SDK parameter name on the right. Purchase keys missing here go out
// under their own names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> PurchaseParameterNames{{
    {"price", "value"},
    {"currency", "currency"},
    {"shop_transaction_id", "transaction_id"},
    {"shop_item_id", "item_id"},
}};

// The mapping depends on the event: "price" becomes "value" for the confirmed purchase and stays
// "price" for any other event.
std::string ParameterName(std::string_view eventName, const std::string& key) {
    if (eventName == PurchaseConfirmed) {
        for (const auto& [from, to] : PurchaseParameterNames) {
            if (key == from) {
                return std::string(to);
            }
        }
    }
    return key;
}

// Integers as integers, floating-point numbers as such, texts as texts; flags and dates as their text.
decltype(Analytics::AnalyticsParameter::value) ParameterValue(const Framework::AnalyticsValue& value) {
    const auto& held = value.Get();
    if (const auto* integer = std::get_if<std::int64_t>(&held)) {
        return *integer;
    }
    if (const auto* real = std::get_if<double>(&held)) {
        return *real;
    }
    if (const auto* text = std::get_if<std::string>(&held)) {
        return *text;
    }
    // Reached by the types not matched above; a flag goes as text, not as a number.
    return value.ToString();
}

}  // namespace

// Called by the base class when the configured id changes, before the event that revealed the
// change is appended.
void FirebaseAnalyticsAppender::SetPlayerId(const std::string& playerId) {
    sdk_->SetUserId(playerId);
}

void FirebaseAnalyticsAppender::AppendAnalytics(const Framework::AnalyticsEvent& event) {
    const std::string_view name = Framework::ToString(event.Hook);
    if (AnalyticsRouting::IsIgnoredByFirebase(name)) {
        return;
    }
    Framework::Log::Debug(Core::Format("Appending event to Firebase: {0}", event.ToString()));
    Analytics::AnalyticsParameters parameters;
    for (const PayloadEntry& entry : BuildAnalyticsPayload(event, "Firebase")) {
        // Keys without a value are left out here, while the AppsFlyer sink sends them as empty
        // text and the backend sink as null.
        if (entry.value) {
            parameters.push_back({ParameterName(name, entry.key), ParameterValue(*entry.value)});
        }
    }
    // Chosen after the loop, which still needs the original name to pick the parameter names.
    const std::string_view eventName =
        name == PurchaseConfirmed ? Analytics::IAnalyticsSdk::PurchaseEvent : name;
    // Also the case when the payload had entries but none with a value.
    if (parameters.empty()) {
        sdk_->LogEvent(eventName);
    } else {
        sdk_->LogEvent(eventName, parameters);
    }
}

}  // namespace Tovak::Application
