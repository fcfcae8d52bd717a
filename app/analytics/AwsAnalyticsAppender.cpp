/*
 * Filters analytics events for the backend and hands them on with a finished payload. It derives
 * from the plain Appender, so no player id is tracked here.
 */
#include "app/analytics/AwsAnalyticsAppender.h"

#include "app/analytics/AnalyticsRouting.h"
#include "app/analytics/AwsAnalyticsService.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"

namespace Tovak::Application {

void AwsAnalyticsAppender::Append(const Logging::LoggingEvent& event) {
    const auto* analytics = event.message.As<Framework::AnalyticsEvent>();
    if (!analytics) {
        return;
    }
    const std::string name(Framework::ToString(analytics->Hook));
    if (AnalyticsRouting::IsIgnoredByAws(name)) {
        return;
    }
    Framework::Log::Debug(Core::Format("Appending event to AWS: {0}", analytics->ToString()));
    // The payload is built now, so an event kept until log-in carries the context values of the
    // moment it happened.
    AwsAnalyticsService::TryLogEvent(name, BuildAnalyticsPayload(*analytics, "AWS"));
}

}  // namespace Tovak::Application
