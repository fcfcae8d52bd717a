#pragma once

#include <exception>
#include <string>
#include <vector>

#include "economy/contracts/IDailyBonusService.h"

namespace Tovak::Application {

// Records the calls and answers at once: the null object bound until the feature lands.
class FakeDailyBonusService final : public IDailyBonusService {
public:
    Rx::Observable<Rx::Unit> GetDailyBonusInfo(bool retry) override {
        calls.emplace_back(retry ? "GetDailyBonusInfo retry" : "GetDailyBonusInfo");
        return Answer(getDailyBonusInfoFailure);
    }
    bool IsDailyBonusReady() const override { return isDailyBonusReady; }
    bool IsDailyBonusApplied() const override { return isDailyBonusApplied; }
    Rx::Observable<Rx::Unit> ShowDailyBonus() override {
        calls.emplace_back("ShowDailyBonus");
        return Rx::Observable<>::ReturnUnit();
    }

    bool isDailyBonusReady = false;
    bool isDailyBonusApplied = false;

    // Set, the stream fails with it.
    std::exception_ptr getDailyBonusInfoFailure;
    // The members called, by name, in order.
    std::vector<std::string> calls;

private:
    // A failure when one is set, else one value and completion at once.
    static Rx::Observable<Rx::Unit> Answer(const std::exception_ptr& failure) {
        return failure ? Rx::Observable<>::Throw(failure) : Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Application
