#pragma once

#include <memory>

namespace Tovak::Analytics {
class IAnalyticsSdk;
}  // namespace Tovak::Analytics

namespace Tovak::Attribution {
class IAttributionSdk;
}  // namespace Tovak::Attribution

namespace Tovak::Application {

// Makes the three analytics sinks known to the logging configuration under their type names
// ("AppsFlyerAnalyticsAppender", "FirebaseAnalyticsAppender", "AwsAnalyticsAppender"), over the SDK layers
// given. Called before the configuration that attaches them to the "analytics" logger is read.
void RegisterAnalyticsAppenders(std::shared_ptr<Attribution::IAttributionSdk> attribution,
                                std::shared_ptr<Analytics::IAnalyticsSdk> analytics);

}  // namespace Tovak::Application
