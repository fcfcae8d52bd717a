#pragma once

namespace Tovak::Api {

class JoinGameNotificationV2;
class RoundState;
class SlotRoomState;

// The room's starting state in a join reply: a bingo room reads the round state, a slot room the
// slot room state, and a reply that holds the other one (or neither) gives the room no state.
class JoinGameExtensions {
public:
    // The round state when the reply holds one; none otherwise. The result points into the reply.
    static const RoundState* GetRoundState(const JoinGameNotificationV2& reply);
    // The slot room state when the reply holds one; none otherwise.
    static const SlotRoomState* GetSlotRoomState(const JoinGameNotificationV2& reply);
};

}  // namespace Tovak::Api
