#include <memory>
#include <string>

#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "slots/room/SlotApiService.h"

// Joining a slot room: the room's join, and the reply's slot room state.
namespace Tovak::SlotClient {

Rx::Observable<Rx::Unit> SlotApiService::JoinGame(const std::string& gameId) {
    return JoinRoom(gameId);
}

void SlotApiService::RaiseGameJoined(const std::shared_ptr<Api::JoinGameNotificationV2>& reply) {
    gameJoined_.Raise(reply->has_slot_room_state()
                          ? std::shared_ptr<Api::SlotRoomState>(reply, reply->mutable_slot_room_state())
                          : std::shared_ptr<Api::SlotRoomState>());
}

}  // namespace Tovak::SlotClient
