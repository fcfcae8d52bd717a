/*
 * Registers a factory for each analytics sink by name; the sinks themselves are built when a
 * factory runs.
 */
#include "app/analytics/AnalyticsAppenders.h"

#include "app/analytics/AppsFlyerAnalyticsAppender.h"
#include "app/analytics/AwsAnalyticsAppender.h"
#include "app/analytics/FirebaseAnalyticsAppender.h"
#include "platform/logging/AppenderRegistry.h"

namespace Tovak::Application {

void RegisterAnalyticsAppenders(std::shared_ptr<Attribution::IAttributionSdk> attribution,
                                std::shared_ptr<Analytics::IAnalyticsSdk> analytics) {
    // The lambda holds its own shared_ptr, so the SDK layer lives at least as long as this
    // factory.
    Logging::AppenderRegistry::Register("AppsFlyerAnalyticsAppender", [attribution] {
        return std::make_shared<AppsFlyerAnalyticsAppender>(attribution);
    });
    Logging::AppenderRegistry::Register("FirebaseAnalyticsAppender", [analytics] {
        return std::make_shared<FirebaseAnalyticsAppender>(analytics);
    });
    // Needs no SDK: this sink reaches its service through a static call, so it is built without
    // arguments.
    Logging::AppenderRegistry::Register<AwsAnalyticsAppender>("AwsAnalyticsAppender");
}

}  // namespace Tovak::Application
