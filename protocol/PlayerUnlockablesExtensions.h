#pragma once

namespace Tovak::Api {

class PlayerUnlockables;
enum UnlockableType : int;

// Reading the set of unlockables that the player owns.
class PlayerUnlockablesExtensions {
public:
    // Whether the unlockable is owned: only frames are known, and frame n is owned when bit n of
    // `frames` is set (bit 63 included, a negative number on the wire). False for any other type,
    // while no set has arrived (none), and for an id outside 0 to 63.
    static bool IsUnlocked(const PlayerUnlockables* unlockables, UnlockableType type, int id);
};

}  // namespace Tovak::Api
