#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The daily bonus.
class IDailyBonusService {
public:
    virtual ~IDailyBonusService() = default;
    // Fetches the daily bonus state; a failed request fails the stream.
    virtual Rx::Observable<Rx::Unit> GetDailyBonusInfo(bool retry) = 0;
    // Its collect time has come.
    virtual bool IsDailyBonusReady() const = 0;
    // Collected for the current day.
    virtual bool IsDailyBonusApplied() const = 0;
    // The daily bonus pop-up; finishes when it has closed.
    virtual Rx::Observable<Rx::Unit> ShowDailyBonus() = 0;
};

}  // namespace Tovak::Application
