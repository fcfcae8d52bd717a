#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsData.h"
#include "framework/analytics/AnalyticsHook.h"

namespace Tovak::Engine {
class PreferencesStore;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// One analytics event: what happened, optional data, and the names of the logging context's properties
// whose values the analytics appenders read when they handle it. Sent as the message of an ANALYTICS
// event on the "analytics" logger (Log::Analytics).
//
//   AnalyticsEvent::Send(AnalyticsHook::level_up, AnalyticsData{{"level", 5}});
//   AnalyticsEvent::Send(AnalyticsHook::error_popup, data, {std::string(AnalyticsDataKeys::RoundId)});
//
// A braced list of pairs can read both as data and as context keys: name the type (AnalyticsData{...}).
class AnalyticsEvent {
public:
    // "host_id", "player_level", "client_version", "os", "room_name", "round_rule".
    static const std::vector<std::string>& MandatoryContextKeys();
    // The caller's keys followed by the mandatory ones; the mandatory ones alone for none.
    static std::vector<std::string> WithMandatoryContextKeys(const std::vector<std::string>& keys);

    explicit AnalyticsEvent(AnalyticsHook hook);
    AnalyticsEvent(AnalyticsHook hook, std::vector<std::string> contextKeys);
    AnalyticsEvent(AnalyticsHook hook, std::optional<AnalyticsData> data);
    AnalyticsEvent(AnalyticsHook hook, std::optional<AnalyticsData> data,
                   std::vector<std::string> contextKeys);

    AnalyticsHook Hook;
    std::optional<AnalyticsData> Data;
    std::vector<std::string> ContextKeys;

    void Send() const;
    static void Send(AnalyticsHook hook);
    static void Send(AnalyticsHook hook, std::optional<AnalyticsData> data);
    static void Send(AnalyticsHook hook, std::vector<std::string> contextKeys);
    static void Send(AnalyticsHook hook, std::optional<AnalyticsData> data,
                     std::vector<std::string> contextKeys);

    // The preferences that keep SendLimited's counts, given once at start-up; they outlive every send.
    static void UsePreferences(Engine::PreferencesStore* preferences);
    // Sends the event at most `limit` times on this device, counting under the hook's name in the
    // preferences; each send carries "action_count" with its count. Data that already holds
    // "action_count" throws std::invalid_argument before anything is sent or stored. Without preferences
    // it logs an error and sends nothing.
    static void SendLimited(int limit, AnalyticsHook hook, std::optional<AnalyticsData> data = std::nullopt);

    // retention_day0 ... retention_day7 for the days 0 to 7; retention_day for any other day.
    static AnalyticsHook GetRetentionDayHook(int day);

    // "level_up, [[level: 5]]": the hook, ", ", and the data's entries ("[]" without data).
    std::string ToString() const;
};

}  // namespace Tovak::Framework
