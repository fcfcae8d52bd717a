/*
 * Builds the lobby's view of a room by copying its plain fields, then adding what its schedule
 * says about the given moment. Host ids and appearances come from the one slot chosen for that
 * moment.
 */
#include "room/contracts/ShowRoomViewModel.h"

#include "framework/contracts/ShowGameModel.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "protocol/ShowScheduleConfigExtensions.h"
#include "protocol/common/ShowScheduleConfig.pb.h"

namespace Tovak::Application {

void ShowRoomViewModel::SetScheduledHosts(
    const google::protobuf::RepeatedPtrField<std::string>& hostIds,
    const google::protobuf::RepeatedPtrField<Api::ScheduledHost>& schedule) {
    Schedule.emplace(hostIds.begin(), hostIds.end());
    // Starts an empty list, so a slot without appearances differs from no slot, and a repeated
    // call drops earlier entries.
    ScheduledHosts.emplace();
    for (const Api::ScheduledHost& scheduled : schedule) {
        // One bad time costs only its own entry: of three appearances with one unreadable, two
        // remain, while Schedule keeps all its host ids.
        if (std::optional<HostScheduleViewModel> entry =
                HostScheduleViewModel::FromScheduledHost(scheduled)) {
            ScheduledHosts->push_back(std::move(*entry));
        } else {
            Framework::Log::Error("Room " + GameId + ": scheduled host " + scheduled.host_id() +
                                  " has a start time that is not an ISO time: " + scheduled.start_time());
        }
    }
}

ShowRoomViewModel ShowRoomViewModel::FromShowGame(const Framework::ShowGameModel& room,
                                                  std::int64_t nowUnixSeconds) {
    ShowRoomViewModel view;
    // Must be set before SetScheduledHosts, whose error line names the room by it.
    view.GameId = room.GameId;
    view.GameName = room.GameName;
    view.Immortal = room.Immortal;
    view.IsClosing = room.IsClosing;
    view.IsNewbie = room.IsNewbie;
    view.UnlockLevel = room.UnlockLevel;
    view.GameState = room.GameState;
    view.FallenOrder = room.FallenOrder;
    view.BackgroundImageUrl = room.BackgroundImageUrl;
    view.IsLockedForPlayer = room.IsLockedForPlayer;
    if (!room.ShowScheduleConfig) {
        return view;
    }
    const Api::ShowScheduleConfig& schedule = *room.ShowScheduleConfig;
    view.LiveHost = schedule.live_host_id();
    view.OfflineAnnounce = schedule.off_live_announcement();
    // Without a slot the times stay at the minimum and both lists stay none, but the live host and
    // announcement above are kept.
    if (const Api::ShowConfig* slot =
            Api::ShowScheduleConfigExtensions::GetPresentedShow(schedule, nowUnixSeconds)) {
        view.SetScheduledHosts(slot->hosts_in_show(), slot->schedule());
        // Whole seconds fit a double exactly up to 2^53; 86400 becomes 2 January 1970, 00:00 UTC.
        view.StartTime =
            Framework::DateTimeUtils::ConvertFromUnixTimestamp(static_cast<double>(slot->start_time()));
        view.EndTime =
            Framework::DateTimeUtils::ConvertFromUnixTimestamp(static_cast<double>(slot->end_time()));
    }
    return view;
}

}  // namespace Tovak::Application
