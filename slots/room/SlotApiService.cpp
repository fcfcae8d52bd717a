/*
 * Routes the slot room's incoming notifications to its events and sends its spin and daub
 * requests. Incoming messages go through ParseMessage, where the base class has first refusal and
 * a route table then raises the matching event. Both requests take the game id when the method is
 * called but are sent on subscription, so a caller that never subscribes sends nothing.
 */
#include "slots/room/SlotApiService.h"

#include <stdexcept>
#include <utility>

#include "framework/logging/Log.h"
#include "net/NotificationRoutes.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/SlotRoomBonusRoundDaubRequest.pb.h"
#include "protocol/api/SlotRoomBonusRoundDaubResponse.pb.h"
#include "protocol/api/SlotRoomBonusRoundLeaderboardNotification.pb.h"
#include "protocol/api/SlotRoomBonusRoundNotification.pb.h"
#include "protocol/api/SlotRoomGameSpinRequest.pb.h"
#include "protocol/api/SlotRoomGameSpinResponse.pb.h"
#include "protocol/api/SlotRoomUpdateNotification.pb.h"

namespace Tovak::SlotClient {

SlotApiService::SlotApiService(Net::RoomApiServices room, Net::WebSocketOptions options)
    : RoomApiService("SlotApiService", std::move(room), std::move(options)) {}

SlotApiService::~SlotApiService() = default;

bool SlotApiService::ParseMessage(Api::WebsocketNotificationTypes type, const std::string& payload) {
    // Until the game is joined, messages are refused with false and raise none of the room's
    // events.
    if (!IsGameJoined()) {
        return false;
    }
    if (RoomApiService::ParseMessage(type, payload)) {
        return true;
    }
    using Slot = SlotApiService;
    // The table is built once, on the first call that gets this far, and shared by all instances.
    // It holds member pointers rather than objects, which is why Dispatch is given *this.
    static const Net::NotificationRoutes<Slot> routes{
        {Api::slot_room_bonus_round_notification,
         Net::RaiseLogged<Api::SlotRoomBonusRoundNotification>("SlotRoomBonusRoundNotification - ",
                                                               &Slot::bonusRoundUpdate_)},
        {Api::slot_room_bonus_round_leaderboard_notification,
         Net::RaiseLogged<Api::SlotRoomBonusRoundLeaderboardNotification>(
             "SlotRoomBonusRoundLeaderboardNotification - ", &Slot::bonusRoundLeaderboardReceived_)},
        {Api::slot_room_update_notification, Net::RaiseLogged<Api::SlotRoomUpdateNotification>(
                                                 "SlotRoomUpdateNotification - ", &Slot::gameUpdated_)},
    };
    if (!routes.Dispatch(*this, type, payload)) {
        Net::WarnUnroutedNotification(ClassName(), type);
    }
    // An unrouted message is logged but still reported as handled, so false comes back only before
    // the join.
    return true;
}

Rx::Observable<std::shared_ptr<Api::SlotRoomGameSpinResponse>> SlotApiService::Spin(
    int betPerLine, std::optional<std::vector<int>> /*cheatReelStops*/) {
    auto body = std::make_shared<Api::SlotRoomGameSpinRequest>();
    body->set_game_id(GameId());
    body->set_bet_per_line(betPerLine);
    // The lambda holds the session and body but not this service, so a later subscription does not
    // touch the service object. Each subscription makes its own spending request from the same
    // shared body.
    return Rx::Observable<>::Defer([session = ApplicationApiService(), body = std::move(body)] {
        return session->SendSpendingRequest<Api::SlotRoomGameSpinResponse>("slots/room-spin", body);
    });
}

Rx::Observable<std::shared_ptr<Api::SlotRoomBonusRoundDaubResponse>> SlotApiService::Daub(
    const std::string& bonusRoundId, int daubedIndex) {
    Api::SlotRoomBonusRoundDaubRequest body;
    body.set_game_id(GameId());
    body.set_bonus_round_id(bonusRoundId);
    body.set_daubed_index(daubedIndex);
    // Here the body is held by value inside the lambda, and the daub goes out as an ordinary
    // request, not a spending one like the spin.
    return Rx::Observable<>::Defer([session = ApplicationApiService(), body = std::move(body)] {
        return session->SendApiRequest<Api::SlotRoomBonusRoundDaubResponse>(
            "slots/room-bonus-round-daub", body, Framework::HttpApiMethod::POST);
    });
}

}  // namespace Tovak::SlotClient
