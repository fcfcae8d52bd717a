#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/rx/Disposable.h"

namespace Tovak::Application {

// The booster balance report: the first run only takes the baseline; later runs with a changed booster send
// "power_up_balance_changed" one second after the last change, against the amounts of the last report.
class BoosterBalanceReport {
public:
    // The held amount of a booster id (0 when absent).
    using AmountOf = std::function<std::int32_t(int)>;

    explicit BoosterBalanceReport(AmountOf amountOf) : amountOf_(std::move(amountOf)) {}
    ~BoosterBalanceReport() { pending_.Dispose(); }
    BoosterBalanceReport(const BoosterBalanceReport&) = delete;
    BoosterBalanceReport& operator=(const BoosterBalanceReport&) = delete;

    void Run();

private:
    void RecordAmounts();

    AmountOf amountOf_;
    std::map<int, std::int32_t> lastAmount_;
    bool isBaselineSet_ = false;
    Rx::Disposable pending_;
};

}  // namespace Tovak::Application
