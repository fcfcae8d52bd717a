/*
 * Turns a balance reading into at most one event per limit, remembering in the object what was
 * already sent.
 */
#include "app/inventory/LowBalanceAlarm.h"

#include "framework/analytics/AnalyticsEvent.h"

namespace Tovak::Application {

void LowBalanceAlarm::Check(std::int64_t amount) {
    if (amount < 1 && !lowBalanceSent_) {
        lowBalanceSent_ = true;
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::low_balance,
                                        Framework::AnalyticsData{{"type", type_}});
    }
    for (const auto& [threshold, hook] : thresholds_) {
        // With thresholds 0 and 5, amount 4 sends 5; a later 0 sends 0. Starting at 0 skips 5.
        if (threshold >= amount && threshold < lowestSent_) {
            Framework::AnalyticsEvent::Send(hook);
            lowestSent_ = threshold;
        }
    }
}

}  // namespace Tovak::Application
