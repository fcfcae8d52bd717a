#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "room/contracts/HostScheduleViewModel.h"

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace Tovak::Framework {
struct ShowGameModel;
}  // namespace Tovak::Framework

namespace Tovak::Api {
enum GameState : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The lobby's view of one room, with the show slot that is on now or comes next.
struct ShowRoomViewModel {
    std::string GameId{};
    std::string GameName{};
    // The host on air now; empty when no host is live.
    std::string LiveHost{};
    // The text for the time when no host is live.
    std::string OfflineAnnounce{};
    // The current slot's start and end, UTC; the minimum time without a current slot.
    Core::DateTime StartTime = Core::DateTime::MinValue();
    Core::DateTime EndTime = Core::DateTime::MinValue();
    // The current slot's host ids and planned appearances in order; none (not empty) without a slot.
    std::optional<std::vector<std::string>> Schedule{};
    std::optional<std::vector<HostScheduleViewModel>> ScheduledHosts{};
    std::int32_t UnlockLevel = 0;
    bool Immortal = false;
    bool IsClosing = false;
    bool IsNewbie = false;
    Api::GameState GameState{};
    std::int32_t FallenOrder = 0;
    std::string BackgroundImageUrl{};
    bool IsLockedForPlayer = false;

    // Schedule takes the host ids and ScheduledHosts one entry per planned appearance, both in order. An
    // appearance whose start time does not parse is left out with an error line.
    void SetScheduledHosts(const google::protobuf::RepeatedPtrField<std::string>& hostIds,
                           const google::protobuf::RepeatedPtrField<Api::ScheduledHost>& schedule);

    // The room's view at the time given in whole Unix seconds (UTC). A room without a schedule has no live
    // host, announcement or slot.
    static ShowRoomViewModel FromShowGame(const Framework::ShowGameModel& room, std::int64_t nowUnixSeconds);
};

}  // namespace Tovak::Application
