#pragma once

#include <memory>

#include "app/analytics/AAnalyticsAppenderWithIds.h"

namespace Tovak::Analytics {
class IAnalyticsSdk;
}  // namespace Tovak::Analytics

namespace Tovak::Application {

// Carries analytics events to the analytics SDK with typed parameters; the confirmed store purchase goes as
// the SDK's standard "purchase" event with its standard parameter names. Names the player as the SDK's user.
class FirebaseAnalyticsAppender final : public AAnalyticsAppenderWithIds {
public:
    explicit FirebaseAnalyticsAppender(std::shared_ptr<Analytics::IAnalyticsSdk> sdk)
        : sdk_(std::move(sdk)) {}

private:
    void SetPlayerId(const std::string& playerId) override;
    void AppendAnalytics(const Framework::AnalyticsEvent& event) override;

    std::shared_ptr<Analytics::IAnalyticsSdk> sdk_;
};

}  // namespace Tovak::Application
