#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class EventsStatusResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The last events-status reply of the server, refreshed at most every five seconds and shared by every
// caller. Main thread only.
class IEventStatusService {
public:
    virtual ~IEventStatusService() = default;

    // The cached reply; null until the first request succeeds.
    virtual std::shared_ptr<const Api::EventsStatusResponse> EventStatus() const = 0;
    virtual Core::Event<const Api::EventsStatusResponse&>& EventStatusChanged() = 0;
    // Yields one value and completes once the status is fresh; fails when the request fails.
    virtual Rx::Observable<Rx::Unit> UpdateEventStatus() = 0;
};

}  // namespace Tovak::Net
