#pragma once

#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class IDailyBonusData;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The daily bonus: the server's state of it fetched, counted down to, shown in its pop-up and collected.
// Main thread only.
class IDailyBonusService {
public:
    // The latest state, and whether it is a collection's answer (else a fetch's).
    using DataChangedHandler = Core::Event<const Api::IDailyBonusData&, bool>;

    virtual ~IDailyBonusService() = default;

    // Once, on the first fetch that brings a reward.
    virtual Core::Event<>& OnInitialize() = 0;
    // Each time the daily-bonus pop-up is about to be shown.
    virtual Core::Event<>& OnDailyBonusShowed() = 0;
    // The time left until the next bonus, whenever a collect time in the future is set.
    virtual Core::Event<Core::TimeSpan>& OnNextBonusDateReceived() = 0;
    // After each fetch that brings a reward and after each successful collection.
    virtual DataChangedHandler& DataChanged() = 0;
    // Fetches, then shows the pop-up when there is a bonus to collect; at once when it is not ready.
    virtual Rx::Observable<Rx::Unit> ShowDailyBonus() = 0;
    // Its collect time has come (or none is known yet).
    virtual bool IsDailyBonusReady() const = 0;
    // A collection has been started this session.
    virtual bool IsDailyBonusApplied() const = 0;
    // A fetch has brought a reward.
    virtual bool IsInitialized() const = 0;
    // The time left until the bonus; notifies every countdown tick, also when unchanged.
    virtual Rx::ReadOnlyReactiveProperty<Core::TimeSpan> DailyBonusTimeToCollect() const = 0;
    // Fetches the state; a failed request fails the stream. Callers pass 0: the count of retries made.
    virtual Rx::Observable<Rx::Unit> GetDailyBonusInfo(int retry) = 0;
};

}  // namespace Tovak::Application
