#pragma once

#include <cstdint>
#include <string>

#include "app/inventory/LowBalanceAlarm.h"
#include "framework/analytics/AnalyticsHook.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::Application {

// The names one currency balance reports under.
struct BalanceNames {
    std::string contextKey;
    Framework::AnalyticsHook changeHook;
    std::string previousKey;
    std::string balanceKey;
};

// One currency balance with its analytics: an equal value does nothing; otherwise the logging context, the
// low-balance alarm and the change event, then the observers.
class Balance {
public:
    Balance(BalanceNames names, LowBalanceAlarm alarm) : names_(std::move(names)), alarm_(std::move(alarm)) {}

    void Set(std::int64_t value);
    std::int64_t Value() const { return property_.Value(); }
    Rx::ReadOnlyReactiveProperty<std::int64_t> Property() const { return property_.AsReadOnly(); }

    static Balance Coins();
    static Balance BingoCredits();
    static Balance DiveVoded();
    static Balance LuckyCoins();

private:
    BalanceNames names_;
    LowBalanceAlarm alarm_;
    Rx::ReactiveProperty<std::int64_t> property_{0};
};

}  // namespace Tovak::Application
