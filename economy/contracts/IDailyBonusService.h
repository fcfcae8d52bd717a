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
};

}  // namespace Tovak::Application
