/*
 * Holds an event's end as one moment in Unix seconds, read against a replaceable clock, and adds
 * an event's part to an events status answer already made. Whether the event runs and its end text
 * both come from that moment, so no flag has to be kept in step.
 */
#include "backend/areas/FeatureEvent.h"

#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "framework/time/DateTimeUtils.h"
#include "protocol/api/EventsStatusResponse.pb.h"

namespace Tovak::Backend {

std::string IsoOfUnixSeconds(std::int64_t unixSeconds) {
    return Framework::DateTimeUtils::GetIsoFromDateTime(
        Framework::DateTimeUtils::ConvertFromUnixTimestamp(static_cast<double>(unixSeconds)));
}

FeatureEventTime::FeatureEventTime() : now_(WallClockSeconds) {}

void FeatureEventTime::SetClock(std::function<std::int64_t()> nowUnixSeconds) {
    now_ = std::move(nowUnixSeconds);
}

void FeatureEventTime::RunFor(std::int64_t seconds) {
    end_ = Now() + seconds;
}

void FeatureEventTime::Stop() {
    // `Running` is already false at the end itself; the extra second puts the end text in the past
    // too.
    end_ = Now() - 1;
}

bool FeatureEventTime::Running() const {
    return Now() < end_;
}

std::string FeatureEventTime::EndText() const {
    return IsoOfUnixSeconds(end_);
}

void CompleteEventsStatus(BackendRoutes& routes, std::function<bool(Api::EventsStatusResponse&)> fill) {
    routes.Complete("/events/status-and-balances", [fill = std::move(fill)](const BackendRequest&,
                                                                            Net::Testing::ScriptStep& step) {
        Api::EventsStatusResponse reply;
        // `fill` works on a parsed copy, so anything it wrote before answering false is dropped.
        if (step.reply.status != 200 || !reply.ParseFromString(step.reply.body) || !fill(reply)) {
            return;
        }
        step = Reply(reply);
    });
}

}  // namespace Tovak::Backend
