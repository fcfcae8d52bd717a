#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"

namespace Tovak::Api {
class SlotRoomBonusRoundDaubResponse;
class SlotRoomBonusRoundLeaderboardNotification;
class SlotRoomBonusRoundNotification;
class SlotRoomGameSpinResponse;
class SlotRoomState;
class SlotRoomUpdateNotification;
}  // namespace Tovak::Api

namespace Tovak::SlotClient {

// The slot room's own part of its websocket API: the join's room state, the room's three notifications and
// its two requests. Events hand their handlers one shared message; all run on the main thread.
class ISlotApiService {
public:
    virtual ~ISlotApiService() = default;

    // The join's slot_room_state (none when the reply carries another setting).
    virtual Core::Event<const std::shared_ptr<Api::SlotRoomState>&>& GameJoined() = 0;
    virtual Core::Event<const std::shared_ptr<Api::SlotRoomUpdateNotification>&>& GameUpdated() = 0;
    virtual Core::Event<const std::shared_ptr<Api::SlotRoomBonusRoundNotification>&>& BonusRoundUpdate() = 0;
    virtual Core::Event<const std::shared_ptr<Api::SlotRoomBonusRoundLeaderboardNotification>&>&
    BonusRoundLeaderboardReceived() = 0;

    // A spin of the joined room at the bet per line (the bet itself). Forced stops are accepted and never
    // sent: the room's request has no field for them. The request spends, so it is sent again only while it
    // cannot have reached the server.
    virtual Rx::Observable<std::shared_ptr<Api::SlotRoomGameSpinResponse>> Spin(
        int betPerLine, std::optional<std::vector<int>> cheatReelStops) = 0;
    virtual Rx::Observable<std::shared_ptr<Api::SlotRoomBonusRoundDaubResponse>> Daub(
        const std::string& bonusRoundId, int daubedIndex) = 0;
};

}  // namespace Tovak::SlotClient
