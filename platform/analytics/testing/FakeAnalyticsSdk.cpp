/*
 * Stores each logged event with the user id and collection flag as they stand at that moment, so
 * later changes leave earlier records alone.
 */
#include "platform/analytics/testing/FakeAnalyticsSdk.h"

namespace Tovak::Analytics {

void FakeAnalyticsSdk::SetUserId(std::string_view userId) {
    userIds_.emplace_back(userId);
}

void FakeAnalyticsSdk::LogEvent(std::string_view name) {
    // The user is the last id set, or none before the first SetUserId.
    events_.push_back({std::string(name),
                       {},
                       true,
                       userIds_.empty() ? std::nullopt : std::optional(userIds_.back()),
                       enabled_});
}

void FakeAnalyticsSdk::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    events_.push_back({std::string(name), parameters, false,
                       userIds_.empty() ? std::nullopt : std::optional(userIds_.back()), enabled_});
}

}  // namespace Tovak::Analytics
