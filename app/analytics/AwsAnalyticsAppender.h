#pragma once

#include "platform/logging/Appender.h"

namespace Tovak::Application {

// Hands analytics events to the backend sink (AwsAnalyticsService) with every context key, values or not.
class AwsAnalyticsAppender final : public Logging::Appender {
protected:
    void Append(const Logging::LoggingEvent& event) override;
};

}  // namespace Tovak::Application
