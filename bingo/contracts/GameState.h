#pragma once

namespace Tovak::BingoClient {

// Whether the room's current round runs.
enum class GameState {
    // No ball of the current round called yet.
    WaitingToStart = 0,
    InGame = 1,
};

}  // namespace Tovak::BingoClient
