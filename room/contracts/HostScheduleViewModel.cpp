/*
 * Converts a scheduled host message for the screens; an unreadable start time gives no entry at
 * all.
 */
#include "room/contracts/HostScheduleViewModel.h"

#include "framework/time/DateTimeUtils.h"
#include "protocol/common/ScheduledHost.pb.h"

namespace Tovak::Application {

std::optional<HostScheduleViewModel> HostScheduleViewModel::FromScheduledHost(
    const Api::ScheduledHost& scheduled) {
    const std::optional<Core::DateTime> start =
        Framework::DateTimeUtils::TryParseFromIso(scheduled.start_time());
    if (!start) {
        return std::nullopt;
    }
    // The kind is set to UTC explicitly because consumers convert the time to local.
    return HostScheduleViewModel{scheduled.host_id(), start->WithKind(Core::DateTimeKind::Utc)};
}

}  // namespace Tovak::Application
