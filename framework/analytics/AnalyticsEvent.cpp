/*
 * Builds analytics events from a hook, optional data and context keys, and hands them to
 * Log::Analytics. The shorter constructors delegate to the full one, which puts the mandatory
 * context keys after the caller's, and the static Send overloads build a temporary event and send
 * it at once. SendLimited also counts sends per hook in a preferences store shared through one
 * static pointer, so UsePreferences has to come first.
 */
#include "framework/analytics/AnalyticsEvent.h"

#include <stdexcept>

#include "framework/logging/Log.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::Framework {

namespace {

constexpr std::string_view ActionCountKey = "action_count";

// Returns a reference to the pointer, so UsePreferences can assign through it. It is null until
// then, and the store is not owned here.
Engine::PreferencesStore*& Preferences() {
    static Engine::PreferencesStore* preferences = nullptr;
    return preferences;
}

}  // namespace

const std::vector<std::string>& AnalyticsEvent::MandatoryContextKeys() {
    static const std::vector<std::string> keys{"host_id", "player_level", "client_version",
                                               "os",      "room_name",    "round_rule"};
    return keys;
}

// Duplicates are kept: a caller who passes "os" gets it twice, first in its own place and again in
// the mandatory part.
std::vector<std::string> AnalyticsEvent::WithMandatoryContextKeys(const std::vector<std::string>& keys) {
    if (keys.empty()) {
        return MandatoryContextKeys();
    }
    std::vector<std::string> all = keys;
    all.insert(all.end(), MandatoryContextKeys().begin(), MandatoryContextKeys().end());
    return all;
}

AnalyticsEvent::AnalyticsEvent(AnalyticsHook hook) : AnalyticsEvent(hook, std::nullopt, {}) {}

AnalyticsEvent::AnalyticsEvent(AnalyticsHook hook, std::vector<std::string> contextKeys)
    : AnalyticsEvent(hook, std::nullopt, std::move(contextKeys)) {}

AnalyticsEvent::AnalyticsEvent(AnalyticsHook hook, std::optional<AnalyticsData> data)
    : AnalyticsEvent(hook, std::move(data), {}) {}

AnalyticsEvent::AnalyticsEvent(AnalyticsHook hook, std::optional<AnalyticsData> data,
                               std::vector<std::string> contextKeys)
    : Hook(hook), Data(std::move(data)), ContextKeys(WithMandatoryContextKeys(contextKeys)) {}

void AnalyticsEvent::Send() const {
    Log::Analytics(*this);
}

void AnalyticsEvent::Send(AnalyticsHook hook) {
    AnalyticsEvent(hook).Send();
}

void AnalyticsEvent::Send(AnalyticsHook hook, std::optional<AnalyticsData> data) {
    AnalyticsEvent(hook, std::move(data)).Send();
}

void AnalyticsEvent::Send(AnalyticsHook hook, std::vector<std::string> contextKeys) {
    AnalyticsEvent(hook, std::move(contextKeys)).Send();
}

void AnalyticsEvent::Send(AnalyticsHook hook, std::optional<AnalyticsData> data,
                          std::vector<std::string> contextKeys) {
    AnalyticsEvent(hook, std::move(data), std::move(contextKeys)).Send();
}

void AnalyticsEvent::UsePreferences(Engine::PreferencesStore* preferences) {
    Preferences() = preferences;
}

void AnalyticsEvent::SendLimited(int limit, AnalyticsHook hook, std::optional<AnalyticsData> data) {
    if (data && data->Contains(ActionCountKey)) {
        throw std::invalid_argument("SendLimited: the data of " + std::string(Framework::ToString(hook)) +
                                    " already holds \"action_count\"");
    }
    Engine::PreferencesStore* preferences = Preferences();
    if (preferences == nullptr) {
        Log::Error("SendLimited before the preferences are given: " + std::string(Framework::ToString(hook)) +
                   " is not sent");
        return;
    }
    const std::string key(Framework::ToString(hook));
    const std::int32_t stored = preferences->GetInt(key);
    // With a limit of 3 and 2 stored, the event goes out with "action_count" 3 and 3 is stored;
    // the next call stops here. A limit of 0 sends nothing unless the stored count is negative.
    if (stored >= limit) {
        return;
    }
    const std::int32_t count = stored + 1;
    AnalyticsData sent = data ? std::move(*data) : AnalyticsData();
    sent.Set(ActionCountKey, count);
    Send(hook, std::move(sent));
    // Stored only after Send returns, so a send that throws does not use up one of the allowed
    // times.
    preferences->SetInt(key, count);
}

AnalyticsHook AnalyticsEvent::GetRetentionDayHook(int day) {
    if (day < 0 || day > 7) {
        return AnalyticsHook::retention_day;
    }
    // Relies on the hooks for days 0 to 7 being consecutive in the enum: day 3 is retention_day0
    // plus 3.
    return static_cast<AnalyticsHook>(static_cast<int>(AnalyticsHook::retention_day0) + day);
}

std::string AnalyticsEvent::ToString() const {
    std::string text(Framework::ToString(Hook));
    text += ", [";
    if (Data) {
        for (const auto& [key, value] : Data->Entries()) {
            text += "[" + key + ": " + value.ToString() + "]";
        }
    }
    text += "]";
    return text;
}

}  // namespace Tovak::Framework
