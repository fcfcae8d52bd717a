#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "framework/analytics/AnalyticsHook.h"

namespace Tovak::Application {

// The low-balance events of one kind for one app run: the generic "low_balance" once when the amount falls
// below 1, and each threshold at most once, never after a lower one was reported.
class LowBalanceAlarm {
public:
    using Threshold = std::pair<std::int64_t, Framework::AnalyticsHook>;

    LowBalanceAlarm(std::string type, std::vector<Threshold> thresholds)
        : type_(std::move(type)), thresholds_(std::move(thresholds)) {}

    void Check(std::int64_t amount);

private:
    std::string type_;
    std::vector<Threshold> thresholds_;
    bool lowBalanceSent_ = false;
    std::int64_t lowestSent_ = std::numeric_limits<std::int64_t>::max();
};

}  // namespace Tovak::Application
