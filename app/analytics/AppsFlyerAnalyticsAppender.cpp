/*
 * Filters an analytics event by name and player level, flattens its payload to text pairs and
 * sends it to the attribution SDK. The name checks come first, so dropped events are neither
 * logged nor built. Purchases get a last step that renames the event and its price and currency
 * keys, which is why it works on the finished list.
 */
#include "app/analytics/AppsFlyerAnalyticsAppender.h"

#include <algorithm>
#include <cctype>

#include "app/analytics/AnalyticsPayload.h"
#include "app/analytics/AnalyticsRouting.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/core/CompositeFormat.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application {

namespace {

// The player's level from the logging context; none when it is not set or not a number.
std::optional<double> PlayerLevel() {
    const std::optional<Logging::PropertyValue> level = Logging::GlobalContext::Get("player_level");
    if (!level) {
        return std::nullopt;
    }
    // The level may be stored as an integer or as a floating-point number; both are accepted, a
    // text such as "1" is not.
    if (const auto* integer = std::get_if<std::int64_t>(&*level)) {
        return static_cast<double>(*integer);
    }
    if (const auto* real = std::get_if<double>(&*level)) {
        return *real;
    }
    return std::nullopt;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, so each char goes
               // through unsigned char first.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns a pointer into the list, valid until an entry is added or removed; null when the key is
// absent.
std::string* Find(Attribution::EventValues& values, std::string_view key) {
    for (auto& [name, value] : values) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

// Changes the first match in place, so its position and value stay; an absent key changes nothing.
void Rename(Attribution::EventValues& values, std::string_view from, std::string_view to) {
    for (auto& entry : values) {
        if (entry.first == from) {
            entry.first = std::string(to);
            return;
        }
    }
}

}  // namespace

void AppsFlyerAnalyticsAppender::AppendAnalytics(const Framework::AnalyticsEvent& event) {
    const std::string name(Framework::ToString(event.Hook));
    if (AnalyticsRouting::IsIgnoredByAppsFlyer(name)) {
        return;
    }
    if (AnalyticsRouting::IsAppsFlyerSingleEvent(name)) {
        const std::optional<double> level = PlayerLevel();
        // An unknown level counts as too high. Level 1 passes; 1.5, 2 or no level drops the event.
        if (!level || *level > 1) {
            return;
        }
    }
    Framework::Log::Debug(Core::Format("Appending event to AppsFlyer: {0}", event.ToString()));
    Attribution::EventValues values;
    for (const PayloadEntry& entry : BuildAnalyticsPayload(event, "AppsFlyer")) {
        // Entries without a value stay in the list as empty text.
        values.emplace_back(entry.key, entry.value ? entry.value->ToString() : std::string());
    }
    std::string eventName = name;
    // Price "4.99" with currency "USD" becomes af_revenue "4.99", af_currency "USD" and usd_price
    // "4.99"; with "EUR" there is no usd_price.
    if (name == "store_playfab_transaction_confirmed" || name == "webstore_reward_claimed") {
        const std::string* price = Find(values, "price");
        // Price and currency are read before the renames, since neither would be found under its
        // old name afterwards. The price is copied because adding usd_price can move the entries.
        const std::string priceText = price ? *price : std::string();
        const std::string* currency = Find(values, "currency");
        const bool usd = currency && EqualsIgnoringCase(*currency, "usd");
        Rename(values, "price", "af_revenue");
        Rename(values, "currency", "af_currency");
        if (usd) {
            values.emplace_back("usd_price", priceText);
        }
        eventName = "af_purchase";
    }
    sdk_->SendEvent(eventName, values);
}

}  // namespace Tovak::Application
