#pragma once

namespace Tovak::BingoClient {

// The booster meter's states; the value is the meter animator's "state" integer.
enum class BoosterMeterViewState {
    Hidden = -1,
    BoosterApplied = -2,
    Active = 1,
    BoosterAvailable = 2,
    NotEnoughBoosters = 3,
    Cooldown = 4,
    BoosterNotAvailable = 5,
    NoFreeSpace = 6,
};

}  // namespace Tovak::BingoClient
