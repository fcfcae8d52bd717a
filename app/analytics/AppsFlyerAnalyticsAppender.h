#pragma once

#include <memory>

#include "app/analytics/AAnalyticsAppenderWithIds.h"

namespace Tovak::Attribution {
class IAttributionSdk;
}  // namespace Tovak::Attribution

namespace Tovak::Application {

// Carries analytics events to the attribution service as in-app events with text values; the two purchase
// events go as "af_purchase" with the service's revenue and currency names.
class AppsFlyerAnalyticsAppender final : public AAnalyticsAppenderWithIds {
public:
    explicit AppsFlyerAnalyticsAppender(std::shared_ptr<Attribution::IAttributionSdk> sdk)
        : sdk_(std::move(sdk)) {}

private:
    void AppendAnalytics(const Framework::AnalyticsEvent& event) override;

    std::shared_ptr<Attribution::IAttributionSdk> sdk_;
};

}  // namespace Tovak::Application
