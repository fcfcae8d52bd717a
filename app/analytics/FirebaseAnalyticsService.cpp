/*
 * Switches the analytics SDK's data collection on at initialization, after the base class's own.
 */
#include "app/analytics/FirebaseAnalyticsService.h"

#include "platform/analytics/IAnalyticsSdk.h"

namespace Tovak::Application {

void FirebaseAnalyticsService::Initialize() {
    ADisposableService::Initialize();
    sdk_->SetAnalyticsCollectionEnabled(true);
}

}  // namespace Tovak::Application
