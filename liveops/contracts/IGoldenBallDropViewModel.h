#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class CellPrize;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The golden ball drop event's tokens won on card cells.
class IGoldenBallDropViewModel {
public:
    virtual ~IGoldenBallDropViewModel() = default;

    virtual void ClaimCardPrize(const std::string& cardId, const Api::CellPrize& prize) = 0;
    // A card id, a cell index and the amount.
    virtual Core::Event<const std::string&, int, int>& OnCardPrizeClaimed() = 0;
    // Fetches the event's configuration; fails with the request's errors.
    virtual Rx::Observable<Rx::Unit> GetEventConfig() = 0;
    // The golden ball drop has an event.
    virtual bool IsEnabled() const = 0;
    virtual bool IsActive() const = 0;
    // The introduction was seen for the current event.
    virtual bool IsIntroSeen() const = 0;
    virtual bool IsPopUpOpened() const = 0;
    // Sends again a drop result that an earlier send could not deliver.
    virtual void TrySendCachedResult() = 0;
    // The introduction pop-up; finishes when it has closed.
    virtual Rx::Observable<Rx::Unit> ShowPopUp() = 0;
};

}  // namespace Tovak::Application
