#pragma once

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class EventsStatusResponse;
}  // namespace Tovak::Api

namespace Tovak::LiveOps {

// The cached status of the running live-ops events.
class IEventStatusService {
public:
    virtual ~IEventStatusService() = default;
    // The last reply; null before the first.
    virtual const Api::EventsStatusResponse* EventStatus() const = 0;

    // Raised with each new reply.
    virtual Core::Event<const Api::EventsStatusResponse&>& EventStatusChanged() = 0;

    // Refreshes the status; fails when the request fails.
    virtual Rx::Observable<Rx::Unit> UpdateEventStatus() = 0;
};

}  // namespace Tovak::LiveOps
