/*
 * Fetches the event status, with one request at a time and a minimum interval after each reply.
 * Callers during a request share it and its outcome; callers within the interval complete at once,
 * with no request and no event.
 */
#include "net/EventStatusService.h"

#include "platform/rx/FrameScheduler.h"
#include "protocol/api/EventsStatusResponse.pb.h"

namespace Tovak::Net {

Rx::Observable<Rx::Unit> EventStatusService::UpdateEventStatus() {
    if (inflightUpdate_) {
        return *inflightUpdate_;
    }
    const Core::TimeSpan now = Rx::FrameScheduler::Now(Core::TimeKind::Unscaled);
    if (lastFetched_ && now - *lastFetched_ < Core::TimeSpan::FromSeconds(MinUpdateIntervalSeconds)) {
        return Rx::Observable<>::ReturnUnit();
    }
    // Finally empties inflightUpdate_ on success and on error alike, so a failed request is not
    // handed to later callers.
    inflightUpdate_ = applicationApiService_
                          ->SendApiRequest<Api::EventsStatusResponse>("events/status-and-balances",
                                                                      Framework::HttpApiMethod::GET)
                          .Select([this](const std::shared_ptr<Api::EventsStatusResponse>& reply) {
                              cachedEventStatus_ = reply;
                              eventStatusChanged_.Raise(*reply);
                              // Set only by a reply, so after an error the next call may send at
                              // once.
                              lastFetched_ = Rx::FrameScheduler::Now(Core::TimeKind::Unscaled);
                              return Rx::UnitValue;
                          })
                          .Take(1)
                          .Finally([this] { inflightUpdate_.reset(); })
                          .Share();
    return *inflightUpdate_;
}

}  // namespace Tovak::Net
