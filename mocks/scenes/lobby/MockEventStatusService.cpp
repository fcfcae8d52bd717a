/*
 * Builds a fixed events status whose only moving part is the partners event's end time, and swaps
 * in a new one on each update.
 */
#include "mocks/scenes/lobby/MockEventStatusService.h"

#include "framework/time/DateTimeUtils.h"
#include "platform/core/FrameLoop.h"
#include "protocol/api/EventsStatusResponse.pb.h"

namespace Tovak::Mock {

namespace {

// The end time is taken from the main frame loop's clock on each call: a status built at 12:00 UTC
// ends at 14:30, and one rebuilt at 12:10 ends at 14:40.
std::shared_ptr<const Api::EventsStatusResponse> CannedStatus() {
    auto status = std::make_shared<Api::EventsStatusResponse>();
    Api::PartnersEventStatusResponse& partners = *status->mutable_partners_event_status();
    partners.set_tokens_balance(1000);
    // In the server's ISO UTC form, as every scripted time is, so the partners event reads it as it reads a
    // live one.
    partners.set_end_time(Framework::DateTimeUtils::GetIsoFromDateTime(Core::FrameLoop::Main().Clock().UtcNow() +
                                                                        Core::TimeSpan::FromMinutes(150)));
    partners.set_show_red_dot(false);
    partners.set_show_onboarding(true);
    status->mutable_golden_ball_event_status()->set_status(true);
    status->mutable_golden_ball_event_status()->set_tokens_balance(500);
    status->mutable_pull_tab_event_status()->set_status(true);
    status->mutable_pull_tab_event_status()->set_tokens_balance(200);
    return status;
}

}  // namespace

MockEventStatusService::MockEventStatusService() : status_(CannedStatus()) {}

Rx::Observable<Rx::Unit> MockEventStatusService::UpdateEventStatus() {
    // The old status is replaced, not edited, so a reader still holding its pointer keeps a
    // consistent snapshot. The swap comes before the event so that a handler calling EventStatus()
    // gets the new one.
    status_ = CannedStatus();
    eventStatusChanged_.Raise(*status_);
    return Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::Mock
