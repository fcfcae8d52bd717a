#pragma once

namespace Tovak::SlotClient {

// The slot engine's state as the views see it.
enum class SlotGameState : int {
    Loading = 0,           // until the room's configuration has been applied
    Idle = 1,              // a spin may be started
    SpinStarted = 2,       // paid for, the reels start; the server has not answered yet
    SpinCanBeStopped = 3,  // the server's result is known; the player may stop the reels
    SpinLanding = 4,       // the reels land and the win is shown
    Bonus = 5,             // a bonus round runs; spins are not accepted
};

// The kind of a winning outcome, numbered as on the wire.
enum class SlotOutcomeType : int {
    Regular = 0,
    FreeSpins = 1,
    BonusGame = 2,
};

// The stack heights a symbol may have.
enum class SymbolLayout : int {
    Single = 0,
    Stacked2 = 1,
    Stacked3 = 2,
    Stacked4 = 3,
};

}  // namespace Tovak::SlotClient
