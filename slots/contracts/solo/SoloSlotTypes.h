#pragma once

namespace Tovak::Slots {

// The solo slot engine's state; it has no bonus state.
enum class SlotGameState : int {
    Loading = 0,
    Idle = 1,
    SpinStarted = 2,
    SpinCanBeStopped = 3,
    SpinLanding = 4,
};

// The kind of a winning outcome, numbered as on the wire; only Regular outcomes get a payline drawn.
enum class SlotOutcomeType : int {
    Regular = 0,
    FreeSpins = 1,
    BonusGame = 2,
};

// A visible cell: the reel from the left and the row from the top, from 0.
struct SlotCell {
    int Reel = 0;
    int Row = 0;

    bool operator==(const SlotCell&) const = default;
};

}  // namespace Tovak::Slots
