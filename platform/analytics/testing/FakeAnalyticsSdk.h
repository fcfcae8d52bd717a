#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/IAnalyticsSdk.h"

namespace Tovak::Analytics {

// Records every call. Events logged while collection is off are recorded too, marked as dropped.
class FakeAnalyticsSdk final : public IAnalyticsSdk {
public:
    struct LoggedEvent {
        std::string name;
        AnalyticsParameters parameters;
        // Whether the event was logged by name alone (no parameter list).
        bool byName = false;
        std::optional<std::string> userId;
        bool collected = true;

        bool operator==(const LoggedEvent&) const = default;
    };

    void SetAnalyticsCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void SetUserId(std::string_view userId) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    bool IsCollectionEnabled() const { return enabled_; }
    // Every id set, in order.
    const std::vector<std::string>& UserIds() const { return userIds_; }
    const std::vector<LoggedEvent>& Events() const { return events_; }

private:
    std::vector<LoggedEvent> events_;
    std::vector<std::string> userIds_;
    bool enabled_ = true;
};

}  // namespace Tovak::Analytics
