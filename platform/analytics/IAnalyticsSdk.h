#pragma once

#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsParameter.h"

namespace Tovak::Analytics {

// The analytics SDK: events by name, alone or with typed parameters, for the user named last.
class IAnalyticsSdk {
public:
    // The SDK's standard name of a purchase.
    static constexpr std::string_view PurchaseEvent = "purchase";

    virtual ~IAnalyticsSdk() = default;

    // Collection is on until switched off; events logged while it is off are dropped.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Tovak::Analytics
