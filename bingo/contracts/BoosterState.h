#pragma once

namespace Tovak::BingoClient {

// The booster button's state.
enum class BoosterState {
    // The player owns no booster.
    NoBoosters = 0,
    // A next booster exists and some card has a free cell.
    Available = 1,
    // A next booster exists but no card has a free cell.
    NoFreeSpace = 2,
    // Boosters are owned but none is next.
    Unavailable = 3,
};

}  // namespace Tovak::BingoClient
