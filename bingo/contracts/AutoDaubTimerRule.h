#pragma once

#include "platform/core/TimeSpan.h"

namespace Tovak::BingoClient {

// The auto-daub badges' animator "state", in the lobby and in the rooms.
enum class AutoDaubTimerState {
    // Not set yet: the badge has not entered its active set-up.
    Unset = 0,
    // Time running, more than AutoDaubBuyPromptSeconds left.
    Running = 1,
    // Time running, AutoDaubBuyPromptSeconds or less left: the buy prompt.
    Ending = 2,
    // No time left: the buy state.
    Out = 3,
    // Below the level from which auto-daub is offered.
    Locked = 4,
};

// From this many seconds left the badge prompts to buy more.
inline constexpr int AutoDaubBuyPromptSeconds = 600;

// The state a badge moves to when the remaining time arrives: no time left makes a set badge the buy state
// (an unset one stays); time left starts the timer from any other state, and moves between running and the
// prompt as the time crosses the prompt's seconds. The timer's text is written only while time is left.
inline AutoDaubTimerState NextAutoDaubTimerState(AutoDaubTimerState current, Core::TimeSpan left) {
    if (left.TotalSeconds() <= 0) {
        return current >= AutoDaubTimerState::Running ? AutoDaubTimerState::Out : current;
    }
    const bool prompt = left.TotalSeconds() <= AutoDaubBuyPromptSeconds;
    switch (current) {
        case AutoDaubTimerState::Running:
            return prompt ? AutoDaubTimerState::Ending : current;
        case AutoDaubTimerState::Ending:
            return prompt ? current : AutoDaubTimerState::Running;
        default:
            return AutoDaubTimerState::Running;
    }
}

}  // namespace Tovak::BingoClient
