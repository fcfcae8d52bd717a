#pragma once

namespace Tovak::Framework {

// What the room's mini game should do while the player waits for a round.
enum class MiniGameState {
    Disabled = 0,
    Forced = 1,
    Optional = 2,
    GetReadyForBingo = 3,
};

}  // namespace Tovak::Framework
