#include "slots/room/SlotApiService.h"

#include <stdexcept>
#include <utility>

#include "framework/logging/Log.h"
#include "net/NotificationLogLine.h"
#include "net/RoomNotification.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/SlotRoomBonusRoundDaubRequest.pb.h"
#include "protocol/api/SlotRoomBonusRoundDaubResponse.pb.h"
#include "protocol/api/SlotRoomBonusRoundLeaderboardNotification.pb.h"
#include "protocol/api/SlotRoomBonusRoundNotification.pb.h"
#include "protocol/api/SlotRoomGameSpinRequest.pb.h"
#include "protocol/api/SlotRoomGameSpinResponse.pb.h"
#include "protocol/api/SlotRoomUpdateNotification.pb.h"

namespace Tovak::SlotClient {

namespace {

using Framework::Log;

template <class T>
std::shared_ptr<T> DecodeAndLog(const std::string& payload, std::string_view prefix) {
    auto message = Net::DecodeNotification<T>(payload);
    Log::Info(Net::NotificationLogLine{prefix, message});
    return message;
}

}  // namespace

SlotApiService::SlotApiService(Net::RoomApiServices room, Net::WebSocketOptions options)
    : RoomApiService("SlotApiService", std::move(room), std::move(options)) {}

SlotApiService::~SlotApiService() = default;

bool SlotApiService::ParseMessage(Api::WebsocketNotificationTypes type, const std::string& payload) {
    if (!IsGameJoined()) {
        return false;
    }
    if (RoomApiService::ParseMessage(type, payload)) {
        return true;
    }
    switch (type) {
        case Api::slot_room_bonus_round_notification:
            bonusRoundUpdate_.Raise(DecodeAndLog<Api::SlotRoomBonusRoundNotification>(
                payload, "SlotRoomBonusRoundNotification - "));
            return true;
        case Api::slot_room_bonus_round_leaderboard_notification:
            bonusRoundLeaderboardReceived_.Raise(DecodeAndLog<Api::SlotRoomBonusRoundLeaderboardNotification>(
                payload, "SlotRoomBonusRoundLeaderboardNotification - "));
            return true;
        case Api::slot_room_update_notification:
            gameUpdated_.Raise(
                DecodeAndLog<Api::SlotRoomUpdateNotification>(payload, "SlotRoomUpdateNotification - "));
            return true;
        default:
            throw std::out_of_range(
                "Specified argument was out of the range of valid values. (Parameter 'type')\n"
                "Actual value was " +
                std::to_string(static_cast<int>(type)) + ".");
    }
}

Rx::Observable<std::shared_ptr<Api::SlotRoomGameSpinResponse>> SlotApiService::Spin(
    int betPerLine, std::optional<std::vector<int>> /*cheatReelStops*/) {
    auto body = std::make_shared<Api::SlotRoomGameSpinRequest>();
    body->set_game_id(GameId());
    body->set_bet_per_line(betPerLine);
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
    return Rx::Observable<>::Defer([session = ApplicationApiService(), body = std::move(body)] {
        return session->SendApiRequest<Api::SlotRoomBonusRoundDaubResponse>(
            "slots/room-bonus-round-daub", body, Framework::HttpApiMethod::POST);
    });
}

}  // namespace Tovak::SlotClient
