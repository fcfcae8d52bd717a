/*
 * Returns the room state a join reply holds, testing presence first because protobuf getters give
 * a default instance for an unset message.
 */
#include "protocol/JoinGameExtensions.h"

#include "protocol/api.pb.h"

namespace Tovak::Api {

const RoundState* JoinGameExtensions::GetRoundState(const JoinGameNotificationV2& reply) {
    return reply.has_round_state() ? &reply.round_state() : nullptr;
}

const SlotRoomState* JoinGameExtensions::GetSlotRoomState(const JoinGameNotificationV2& reply) {
    return reply.has_slot_room_state() ? &reply.slot_room_state() : nullptr;
}

}  // namespace Tovak::Api
